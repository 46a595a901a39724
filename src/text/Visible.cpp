/*
 * Copies the text one character at a time and turns each hidden character into a "<U+XXXX>"
 * escape. It checks the limit before every character, so an escape or a surrogate pair can carry
 * the output a few characters past the limit before "..." is added.
 */
#include "text/Visible.h"

namespace zn::text {

namespace {

bool Hidden(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Always four upper-case hex digits: ESC (0x1B) gives "<U+001B>" and U+202E gives "<U+202E>".
std::u16string Escaped(char16_t c) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string out = u"<U+";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
  return out + u">";
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

}  // namespace

std::u16string Visible(std::u16string_view text, size_t limit) {
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // With limit 0, any non-empty text gives just "...", while an empty text gives an empty result
    // whatever the limit.
    if (out.size() >= limit) return out + u"...";
    char16_t c = text[i];
    if (Hidden(c)) {
      out += Escaped(c);
    } else {
      out += c;
      // A pair stays whole, so a cut never leaves half a character.
      if (IsHighSurrogate(c) && i + 1 < text.size()) out += text[++i];
    }
  }
  return out;
}

}  // namespace zn::text
