#pragma once
// Message texts with "%s" placeholders, filled in order.

#include <initializer_list>
#include <string>
#include <string_view>

namespace zn::text {

// Each "%s" takes the next argument; placeholders without an argument stay as they are.
std::u16string Format(std::u16string_view pattern, std::initializer_list<std::u16string_view> args);

}  // namespace zn::text
