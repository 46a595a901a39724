/*
 * Replaces occurrences in the copy of the text it is given, and resumes each search after the
 * inserted text, so a replacement that contains from is not replaced again.
 */
#include "text/Replace.h"

namespace zn::text {

std::u16string ReplaceAll(std::u16string text, std::u16string_view from, std::u16string_view to) {
  if (from.empty()) return text;
  for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace zn::text
