/*
 * Replaces every non-overlapping match of from with to, scanning left to right and resuming just
 * after each match; text without a match comes back unchanged, as a new string.
 */
#pragma once
// Fixture texts with one key path swapped for another.

#include <string>
#include <string_view>

namespace zn::test {

template <class Char>
std::basic_string<Char> ReplaceAll(std::basic_string_view<Char> text, std::basic_string_view<Char> from,
                                   std::basic_string_view<Char> to) {
  std::basic_string<Char> out;
  size_t start = 0;
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, start)) {
    out.append(text.substr(start, at - start)).append(to);
    start = at + from.size();
  }
  return out.append(text.substr(start));
}

}  // namespace zn::test
