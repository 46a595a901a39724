#pragma once
// Plain text laid out on printed pages: lines split at CR LF, LF or CR, lines too long for the
// page wrapped (at a blank when there is one), pages of a fixed number of lines.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zn::platform {

using TextPage = std::vector<std::u16string>;

// fitting(line) tells how many leading characters of the line fit the page width (at least one
// is always taken). linesPerPage below 1 counts as 1. Empty text gives no page.
std::vector<TextPage> LayOutPages(std::u16string_view text,
                                  const std::function<size_t(std::u16string_view)>& fitting,
                                  int linesPerPage);

}  // namespace zn::platform
