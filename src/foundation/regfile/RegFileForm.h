#pragma once
// The two text forms of a registry file. REGEDIT4 is 8-bit text in the system's ANSI code page and
// cannot carry other characters; "Windows Registry Editor Version 5.00" is UTF-16LE with a
// byte-order mark and carries every name and text. Windows' and Wine's regedit read both.

#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace zn::foundation {

enum class RegFileForm {
  Regedit4,
  Version5,
};

inline constexpr std::u16string_view kRegedit4Header = u"REGEDIT4";
inline constexpr std::u16string_view kVersion5Header = u"Windows Registry Editor Version 5.00";

std::u16string_view RegFileHeader(RegFileForm form);

// The text of a registry file's bytes: UTF-16LE after a byte-order mark, otherwise the code page.
std::u16string DecodeRegFileBytes(std::string_view bytes, const platform::CodePage& codePage);

}  // namespace zn::foundation
