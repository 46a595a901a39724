#pragma once
// Conversions between UTF-16 (the program's text), UTF-8 (console pipes, logs of tests) and
// the 16-bit code units of Latin-1.

#include <string>
#include <string_view>

namespace zn::text {

std::string ToUtf8(std::u16string_view text);
// Malformed sequences become U+FFFD.
std::u16string FromUtf8(std::string_view bytes);
// Each byte is one character U+0000..U+00FF.
std::u16string FromLatin1(std::string_view bytes);
// ASCII literal text as UTF-16 (for numbers and other plain ASCII).
std::u16string FromAscii(std::string_view ascii);

// The code units as UTF-16LE bytes.
std::string Utf16LeBytes(std::u16string_view text);
// The bytes of a UTF-16LE text file: the byte-order mark FF FE, then the code units.
std::string Utf16FileBytes(std::u16string_view text);
// The code units of UTF-16LE bytes (without byte-order mark); a surplus odd byte is dropped.
std::u16string FromUtf16Le(std::string_view bytes);
// The byte-order mark of a UTF-16LE file.
inline constexpr std::string_view kUtf16LeBom = "\xFF\xFE";

}  // namespace zn::text
