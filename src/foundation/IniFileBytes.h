#pragma once
// The bytes of an INI file and its text. Files are read in the form they were written: UTF-16LE
// or UTF-8 with a byte-order mark, otherwise the ANSI code page. A file keeps its form when
// written again, except that text the ANSI code page cannot hold turns the file into UTF-16LE
// with a byte-order mark, which Windows' profile functions read as well, so that no character of
// a path or name is lost.

#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace zn::foundation {

enum class IniEncoding { Ansi, Utf16Le, Utf8 };

struct IniFileText {
  std::u16string text;
  IniEncoding encoding = IniEncoding::Ansi;
};

IniFileText DecodeIniFile(std::string_view bytes, const platform::CodePage& codePage);
std::string EncodeIniFile(std::u16string_view text, IniEncoding encoding, const platform::CodePage& codePage);

}  // namespace zn::foundation
