#pragma once
// A one-line text field: folders, comments, passwords (masked with "*"), numbers.

#include <functional>

#include "ui/Control.h"

namespace zn::ui {

class Edit : public Control {
 public:
  Edit(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view text = {});

  std::function<void()> onChange;  // every change of the text, typed or set
  std::function<void()> onExit;    // the field lost the focus

  std::u16string Text() const { return Caption(); }
  void SetText(std::u16string_view text) { SetCaption(text); }
  void SetPassword(bool password);
  bool IsPassword() const;
  void SetReadOnly(bool readOnly);
  bool IsReadOnly() const;
  void SetMaxLength(int characters);
  void SetNumbersOnly(bool numbers) { SetStyleBits(ES_NUMBER, numbers); }
  // After every change all but the digits (and, with allowComma, the first comma) are removed,
  // the caret kept in place (DigitsOnly); unlike ES_NUMBER this also holds for pasted text.
  void SetDigitsOnly(bool digitsOnly, bool allowComma = false) {
    digitsOnly_ = digitsOnly;
    allowComma_ = allowComma;
  }
  // Enter moves on to the next control instead of pressing the default button.
  void SetEnterMovesFocus(bool moves) { enterMovesFocus_ = moves; }
  void SelectAll();

 protected:
  // For controls built on an edit window with other styles (memo).
  Edit(Control& parent, std::u16string name, const Rect& bounds, DWORD style, std::u16string_view text);
  bool OnCommand(WORD code) override;
  bool PreTranslateKey(MSG& message) override;

 private:
  void KeepDigitsOnly();

  bool enterMovesFocus_ = false;
  bool digitsOnly_ = false, allowComma_ = false;
};

}  // namespace zn::ui
