/*
 * Matches a name against a mask using a single backtrack point. Match walks both strings together,
 * and WildcardMatch tries again without the tail when a mask ends in ".*".
 */
#include "platform/portable/Wildcard.h"

#include "text/Case.h"

namespace zn::platform {

namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

bool SameChar(char16_t a, char16_t b) {
  if (IsSeparator(a) && IsSeparator(b)) return true;
  return text::UpperChar(a) == text::UpperChar(b);
}

// Iterative matcher with one backtrack point per "*": linear in practice, never exponential.
bool Match(std::u16string_view name, std::u16string_view mask, bool crossFolders) {
  size_t n = 0, m = 0;
  size_t starMask = std::u16string_view::npos, starName = 0;
  while (n < name.size()) {
    // Each star replaces the previous backtrack point, because only the latest star needs to be
    // retried.
    if (m < mask.size() && mask[m] == u'*') {
      starMask = m++;
      starName = n;
      continue;
    }
    if (m < mask.size() && (mask[m] == u'?' ? (crossFolders || !IsSeparator(name[n])) : SameChar(mask[m], name[n]))) {
      ++n;
      ++m;
      continue;
    }
    // On a mismatch the last star takes one more name character and matching starts again just
    // after it. For name "ab" and mask "*b", 'a' fails against 'b', the star takes 'a', and 'b'
    // then matches.
    if (starMask == std::u16string_view::npos) return false;
    // Without crossFolders, a star may not take a separator.
    if (!crossFolders && IsSeparator(name[starName])) return false;
    m = starMask + 1;
    n = ++starName;
  }
  while (m < mask.size() && mask[m] == u'*') ++m;
  return m == mask.size();
}

}  // namespace

bool WildcardMatch(std::u16string_view name, std::u16string_view mask, bool crossFolders) {
  if (Match(name, mask, crossFolders)) return true;
  // For "readme" against "*.*", the first pass fails because there is no dot, and "*" then
  // matches.
  if (mask.size() >= 2 && mask.substr(mask.size() - 2) == u".*") {
    return Match(name, mask.substr(0, mask.size() - 2), crossFolders);
  }
  return false;
}

}  // namespace zn::platform
