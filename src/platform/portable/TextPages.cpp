/*
 * Splits the text into lines and wraps each one into printed lines with Wrap. It then cuts the
 * printed lines into pages of perPage lines each, and the last page holds what is left.
 */
#include "platform/portable/TextPages.h"

#include <algorithm>

#include "text/Lines.h"

namespace zn::platform {
namespace {

void Wrap(std::u16string_view line, const std::function<size_t(std::u16string_view)>& fitting,
          std::vector<std::u16string>& out) {
  // An empty source line still prints as one blank line.
  if (line.empty()) out.emplace_back();
  while (!line.empty()) {
    // Clamping to at least one makes sure the loop moves on even when fitting reports zero.
    size_t take = std::clamp<size_t>(fitting(line), 1, line.size());
    size_t skip = 0;
    if (take < line.size()) {
      // The last blank within the first take + 1 characters is used, so a blank just past the
      // fitting part also counts, and the blank itself is dropped. For "ab cd" with fitting 4, the
      // blank at 2 wins, giving "ab" and then "cd". A blank at position 0 is ignored so that no
      // empty piece is made.
      const size_t blank = line.substr(0, take + 1).find_last_of(u' ');
      if (blank != std::u16string_view::npos && blank > 0) take = blank, skip = 1;
    }
    out.emplace_back(line.substr(0, take));
    line.remove_prefix(take + skip);
  }
}

}  // namespace

std::vector<TextPage> LayOutPages(std::u16string_view text,
                                  const std::function<size_t(std::u16string_view)>& fitting,
                                  int linesPerPage) {
  std::vector<std::u16string> printed;
  for (std::u16string_view line : zn::text::SplitLines(text)) Wrap(line, fitting, printed);
  const size_t perPage = static_cast<size_t>(std::max(linesPerPage, 1));
  std::vector<TextPage> pages;
  for (size_t i = 0; i < printed.size(); i += perPage) {
    const size_t end = std::min(printed.size(), i + perPage);
    pages.emplace_back(printed.begin() + static_cast<std::ptrdiff_t>(i),
                       printed.begin() + static_cast<std::ptrdiff_t>(end));
  }
  return pages;
}

}  // namespace zn::platform
