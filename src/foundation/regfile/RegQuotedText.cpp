/*
 * Quotes and unquotes registry text with backslash escapes. Both directions search the one
 * kEscapes table, so each escape written can be read back.
 */
#include "foundation/regfile/RegQuotedText.h"

namespace zn::foundation {

namespace {

struct Escape {
  char16_t character;
  char16_t letter;  // written after the backslash
};

constexpr Escape kEscapes[] = {{u'\\', u'\\'}, {u'"', u'"'}, {u'\r', u'r'}, {u'\n', u'n'}};

const Escape* EscapeOfCharacter(char16_t c) {
  for (const auto& e : kEscapes) {
    if (e.character == c) return &e;
  }
  return nullptr;
}

const Escape* EscapeOfLetter(char16_t c) {
  for (const auto& e : kEscapes) {
    if (e.letter == c) return &e;
  }
  return nullptr;
}

}  // namespace

std::u16string QuoteRegText(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + 2);
  out += u'"';
  for (char16_t c : text) {
    if (const Escape* e = EscapeOfCharacter(c)) {
      out += u'\\';
      c = e->letter;
    }
    out += c;
  }
  out += u'"';
  return out;
}

std::optional<std::u16string> UnquoteRegText(std::u16string_view text, size_t& pos, QuotedKind kind) {
  std::u16string out;
  // pos starts on the opening quote, which is skipped.
  for (++pos; pos < text.size(); ++pos) {
    char16_t c = text[pos];
    if (c == u'"') {
      ++pos;
      return out;
    }
    // A backslash that is the last character is kept literally, and the missing closing quote then
    // gives nullopt.
    if (c != u'\\' || pos + 1 == text.size()) {
      out += c;
      continue;
    }
    char16_t next = text[++pos];
    if (const Escape* e = EscapeOfLetter(next)) {
      out += e->character;
    } else {
      // An unknown escape "\x" reads as "\x" in a name and as "x" in data.
      if (kind == QuotedKind::Name) out += u'\\';
      out += next;
    }
  }
  return std::nullopt;
}

}  // namespace zn::foundation
