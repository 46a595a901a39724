/*
 * Cuts text into views of its lines; the views point into the caller's text and are valid only as
 * long as that text lives.
 */
#include "text/Lines.h"

namespace zn::text {

std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of(u"\r\n", start);
    if (end == std::u16string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // A CR directly followed by an LF counts as one break, so "a\r\nb" gives two lines, while
    // "a\n\rb" gives three lines with an empty middle one.
    if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n') ++end;
    start = end + 1;
  }
  return lines;
}

}  // namespace zn::text
