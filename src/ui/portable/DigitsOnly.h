#pragma once
// The behaviour of an edit field that takes digits only: after each change every other character
// is removed, and the caret stays where the user left it among the remaining characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace zn::ui {

struct EditText {
  std::u16string text;
  size_t caret = 0;
  bool operator==(const EditText&) const = default;
};

// allowComma keeps the first comma. A text without any digit is left as it is.
EditText DigitsOnly(std::u16string_view text, size_t caret, bool allowComma);

}  // namespace zn::ui
