#include "foundation/regfile/RegQuotedText.h"

namespace zn::foundation {

std::u16string QuoteRegText(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + 2);
  out += u'"';
  for (char16_t c : text) {
    switch (c) {
      case u'\\':
        out += u"\\\\";
        break;
      case u'"':
        out += u"\\\"";
        break;
      case u'\r':
        out += u"\\r";
        break;
      case u'\n':
        out += u"\\n";
        break;
      default:
        out += c;
    }
  }
  out += u'"';
  return out;
}

std::optional<std::u16string> UnquoteRegText(std::u16string_view text, size_t& pos, QuotedKind kind) {
  std::u16string out;
  for (++pos; pos < text.size(); ++pos) {
    char16_t c = text[pos];
    if (c == u'"') {
      ++pos;
      return out;
    }
    if (c != u'\\' || pos + 1 == text.size()) {
      out += c;
      continue;
    }
    char16_t next = text[++pos];
    switch (next) {
      case u'r':
        out += u'\r';
        break;
      case u'n':
        out += u'\n';
        break;
      case u'\\':
      case u'"':
        out += next;
        break;
      default:
        if (kind == QuotedKind::Name) out += u'\\';
        out += next;
    }
  }
  return std::nullopt;
}

}  // namespace zn::foundation
