/*
 * Trims by scanning inward from either end past every unit up to U+0020, so tabs and line feeds
 * are removed along with blanks, and a text made only of such units trims to empty.
 */
#include "text/Trim.h"

namespace zn::text {

namespace {
bool IsSpace(char16_t c) { return c <= u' '; }
}  // namespace

std::u16string TrimLeft(std::u16string_view s) {
  size_t b = 0;
  while (b < s.size() && IsSpace(s[b])) ++b;
  return std::u16string(s.substr(b));
}

std::u16string TrimRight(std::u16string_view s) {
  size_t e = s.size();
  while (e > 0 && IsSpace(s[e - 1])) --e;
  return std::u16string(s.substr(0, e));
}

std::u16string Trim(std::u16string_view s) { return TrimRight(TrimLeft(s)); }

}  // namespace zn::text
