/*
 * Escapes text for HTML by replacing the four markup characters and the characters U+00A0..U+00FF
 * with their named entities. EntityOf picks the name for each character, and EscapeHtmlText copies
 * every other character unchanged, so characters above U+00FF pass through as they are.
 */
#include "foundation/HtmlEscape.h"

namespace zn::foundation {

namespace {

// The entity names of U+00A0..U+00FF in code order.
constexpr const char16_t* kLatin1Entities[96] = {
    u"nbsp",   u"iexcl",  u"cent",   u"pound",  u"curren", u"yen",    u"brvbar", u"sect",   u"uml",    u"copy",
    u"ordf",   u"laquo",  u"not",    u"shy",    u"reg",    u"macr",   u"deg",    u"plusmn", u"sup2",   u"sup3",
    u"acute",  u"micro",  u"para",   u"middot", u"cedil",  u"sup1",   u"ordm",   u"raquo",  u"frac14", u"frac12",
    u"frac34", u"iquest", u"Agrave", u"Aacute", u"Acirc",  u"Atilde", u"Auml",   u"Aring",  u"AElig",  u"Ccedil",
    u"Egrave", u"Eacute", u"Ecirc",  u"Euml",   u"Igrave", u"Iacute", u"Icirc",  u"Iuml",   u"ETH",    u"Ntilde",
    u"Ograve", u"Oacute", u"Ocirc",  u"Otilde", u"Ouml",   u"times",  u"Oslash", u"Ugrave", u"Uacute", u"Ucirc",
    u"Uuml",   u"Yacute", u"THORN",  u"szlig",  u"agrave", u"aacute", u"acirc",  u"atilde", u"auml",   u"aring",
    u"aelig",  u"ccedil", u"egrave", u"eacute", u"ecirc",  u"euml",   u"igrave", u"iacute", u"icirc",  u"iuml",
    u"eth",    u"ntilde", u"ograve", u"oacute", u"ocirc",  u"otilde", u"ouml",   u"divide", u"oslash", u"ugrave",
    u"uacute", u"ucirc",  u"uuml",   u"yacute", u"thorn",  u"yuml"};

const char16_t* EntityOf(char16_t c, bool escapeSpace) {
  switch (c) {
    case u'"': return u"quot";
    case u'&': return u"amp";
    case u'<': return u"lt";
    case u'>': return u"gt";
    default: break;
  }
  // Without escapeSpace the no-break space has no entity and is copied as it is.
  if (c == 0xA0 && !escapeSpace) return nullptr;
  // The table index is the offset from U+00A0: 'ä' is U+00E4, index 68, which gives "auml".
  if (c >= 0xA0 && c <= 0xFF) return kLatin1Entities[c - 0xA0];
  return nullptr;
}

}  // namespace

std::u16string EscapeHtmlText(std::u16string_view text, bool escapeSpace) {
  std::u16string out;
  // This reserve is only a lower bound; each entity makes the output longer than the input.
  out.reserve(text.size());
  for (char16_t c : text) {
    if (const char16_t* entity = EntityOf(c, escapeSpace)) {
      out += u'&';
      out += entity;
      out += u';';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace zn::foundation
