#pragma once
// Trimming as Windows programs traditionally do it: every character up to and including the
// blank (control characters too) counts as white space.

#include <string>
#include <string_view>

namespace zn::text {

std::u16string Trim(std::u16string_view s);
std::u16string TrimLeft(std::u16string_view s);
std::u16string TrimRight(std::u16string_view s);

}  // namespace zn::text
