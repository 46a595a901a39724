#pragma once
// Replacing every occurrence of a text.

#include <string>
#include <string_view>

namespace zn::text {

// Every occurrence of from replaced by to, left to right; an empty from changes nothing.
std::u16string ReplaceAll(std::u16string text, std::u16string_view from, std::u16string_view to);

}  // namespace zn::text
