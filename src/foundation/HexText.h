#pragma once
// Hexadecimal text forms of registry data: profile paths are stored as hex of UTF-16LE or of
// 8-bit text, with or without commas between the bytes.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace zn::foundation {

class HexConversionError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Groups of four digits, low byte first, one UTF-16 code unit each; commas are ignored, the
// result is trimmed (trailing NULs vanish). A digit that is not hexadecimal throws
// HexConversionError; digits beyond the last full group are ignored.
std::u16string HexDecodeUnicode(std::u16string_view hex);
// Groups of two digits, one 8-bit character each, in the given code page; no final trim.
std::u16string HexDecodeAnsi(std::u16string_view hex, const platform::CodePage& codePage);
// Upper-case hex of the UTF-16LE bytes.
std::u16string HexEncodeUnicode(std::u16string_view text);
// Upper-case hex of the ISO 8859-1 bytes ('?' for characters beyond U+00FF).
std::u16string HexEncodeLatin1(std::u16string_view text);
// Upper-case hex of bytes, two digits each, no separators.
std::u16string HexOfBytes(std::string_view bytes);

}  // namespace zn::foundation
