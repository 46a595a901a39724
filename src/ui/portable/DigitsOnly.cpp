/*
 * Filters an edit field's text down to digits, plus one comma when allowed, moving the caret back
 * past what it removes.
 */
#include "ui/portable/DigitsOnly.h"

#include <algorithm>

namespace zn::ui {
namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

EditText DigitsOnly(std::u16string_view text, size_t caret, bool allowComma) {
  caret = std::min(caret, text.size());
  if (std::none_of(text.begin(), text.end(), IsDigit)) return {std::u16string(text), caret};
  EditText result{u"", caret};
  bool commaKept = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool keep = IsDigit(c) || (allowComma && c == u',' && !commaKept);
    if (c == u',' && keep) commaKept = true;
    // Each removed character left of the caret moves it back by one: "1a2" with caret 3 becomes
    // "12" with caret 2.
    if (keep)
      result.text.push_back(c);
    else if (i < caret)
      --result.caret;
  }
  return result;
}

}  // namespace zn::ui
