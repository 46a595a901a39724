/*
 * Fills each "%s" in turn with the next value; a "%s" left over after the values run out is copied
 * as it stands, so Filled(u"%s of %s", {u"3"}) gives "3 of %s".
 */
#pragma once
// Message patterns with "%s" placeholders, filled in order.

#include <initializer_list>
#include <string>
#include <string_view>

namespace zn::backup {

inline std::u16string Filled(std::u16string_view pattern, std::initializer_list<std::u16string_view> values) {
  std::u16string text;
  auto next = values.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] == u's' && next != values.end()) {
      text += *next++;
      ++i;
      continue;
    }
    text += pattern[i];
  }
  return text;
}

}  // namespace zn::backup
