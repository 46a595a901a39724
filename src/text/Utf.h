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

}  // namespace zn::text
