#pragma once
// Case-insensitive handling of UTF-16 text the way Windows compares registry key names, file
// names and INI keys: simple one-to-one upper-casing of the Latin, Greek and Cyrillic letters.

#include <string>
#include <string_view>

namespace zn::text {

char16_t UpperChar(char16_t c);
std::u16string Upper(std::u16string_view s);
std::u16string Lower(std::u16string_view s);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);
// <0, 0, >0 like a comparison of the upper-cased texts.
int CompareNoCase(std::u16string_view a, std::u16string_view b);
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix);
bool EndsWithNoCase(std::u16string_view text, std::u16string_view suffix);
// Position of needle in haystack ignoring case, or npos.
size_t FindNoCase(std::u16string_view haystack, std::u16string_view needle, size_t from = 0);

}  // namespace zn::text
