/*
 * Maps single UTF-16 units to upper and lower case for ASCII, Latin-1, Latin Extended-A, basic
 * Greek and Cyrillic, and leaves every other unit unchanged. The case-insensitive comparisons are
 * all built on UpperChar. Each conversion maps one unit to one unit, so a text keeps its length
 * and a position found in the upper-cased text is also valid in the original. LowerChar finds the
 * Latin Extended-A pairs by asking UpperChar, so the two functions agree on that block.
 */
#include "text/Case.h"

namespace zn::text {

char16_t UpperChar(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 0x20) : c;
  // Latin-1 small letters lie 0x20 above their capitals, so U+00E9 maps to U+00C9; U+00F7, the
  // division sign, is skipped.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
  // The capital of U+00FF lies outside Latin-1, at U+0178.
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A: pairs (upper even, lower odd) except the stretch U+0139..U+0148 and
    // U+0179..U+017E, where the upper letter is odd.
    bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // These four units are not part of the pairing and are returned unchanged.
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    // For example, U+0101 is odd and lies outside the stretches, so it maps to U+0100; U+013A is
    // even and lies inside the first stretch, so it maps to U+0139.
    bool isLower = oddUpper ? (c % 2 == 0) : (c % 2 == 1);
    return isLower ? static_cast<char16_t>(c - 1) : c;
  }
  // U+03C2 is skipped, since 0x3C2 - 0x20 would give U+03A2, which LowerChar excludes as well.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return static_cast<char16_t>(c - 0x20);
  if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 0x20);
  // Cyrillic U+0450..U+045F lie 0x50 above their capitals U+0400..U+040F.
  if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 0x50);
  return c;
}

namespace {

char16_t LowerChar(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 0x20) : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);
  if (c == 0x178) return 0xFF;
  // c counts as a capital only when UpperChar maps c + 1 back to c; for example, UpperChar(U+0101)
  // = U+0100, so U+0100 becomes U+0101.
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && UpperChar(static_cast<char16_t>(c + 1)) == c) {
    return static_cast<char16_t>(c + 1);
  }
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return static_cast<char16_t>(c + 0x20);
  if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 0x20);
  if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 0x50);
  return c;
}

}  // namespace

std::u16string Upper(std::u16string_view s) {
  std::u16string out(s);
  for (auto& c : out) c = UpperChar(c);
  return out;
}

std::u16string Lower(std::u16string_view s) {
  std::u16string out(s);
  for (auto& c : out) c = LowerChar(c);
  return out;
}

int CompareNoCase(std::u16string_view a, std::u16string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    char16_t x = UpperChar(a[i]), y = UpperChar(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // When the shared part is equal, the shorter text sorts first, so "ab" comes before "ABC".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::u16string_view text, std::u16string_view suffix) {
  return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

size_t FindNoCase(std::u16string_view haystack, std::u16string_view needle, size_t from) {
  if (needle.size() > haystack.size()) return std::u16string_view::npos;
  // An empty needle is found at from, and a from beyond the last possible start finds nothing,
  // because the loop condition fails at once.
  for (size_t i = from; i + needle.size() <= haystack.size(); ++i) {
    if (EqualsNoCase(haystack.substr(i, needle.size()), needle)) return i;
  }
  return std::u16string_view::npos;
}

}  // namespace zn::text
