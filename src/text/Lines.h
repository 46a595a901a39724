#pragma once
// Text cut into its lines: a line ends at a carriage return, a line feed or both together; a
// line break at the very end opens no further line.

#include <string_view>
#include <vector>

namespace zn::text {

std::vector<std::u16string_view> SplitLines(std::u16string_view text);

}  // namespace zn::text
