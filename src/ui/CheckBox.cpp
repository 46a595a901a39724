/*
 * Check box on the BUTTON class with the auto-check style, so a click toggles it by itself. The
 * initial state is set once the window exists, and its theme follows the form's palette.
 */
#include "ui/CheckBox.h"

#include "ui/Form.h"

namespace zn::ui {

CheckBox::CheckBox(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption,
                   bool checked)
    : ToggleButton(parent, std::move(name), bounds) {
  CreateHandle(L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0, caption);
  SetChecked(checked);
  MatchThemeToStyle(Handle(), OwnerForm().GetPalette().systemColors);
}

}  // namespace zn::ui
