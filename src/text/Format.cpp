/*
 * Fills a pattern by walking its "%s" markers from left to right, copying the text between markers
 * and then one argument per marker. Once the arguments run out, the rest of the pattern is copied
 * unchanged, markers included.
 */
#include "text/Format.h"

namespace zn::text {

std::u16string Format(std::u16string_view pattern, std::initializer_list<std::u16string_view> args) {
  std::u16string out;
  auto next = args.begin();
  size_t from = 0;
  for (size_t at = pattern.find(u"%s"); at != std::u16string_view::npos && next != args.end();
       at = pattern.find(u"%s", from)) {
    out.append(pattern.substr(from, at - from));
    out.append(*next++);
    // The search resumes in the pattern after the marker, so a "%s" inside an argument is never
    // filled.
    from = at + 2;
  }
  out.append(pattern.substr(from));
  return out;
}

}  // namespace zn::text
