#include "ui/ToggleButton.h"

#include <uxtheme.h>

#include "ui/Form.h"

namespace zn::ui {

bool ToggleButton::Checked() const {
  return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void ToggleButton::SetChecked(bool checked) {
  SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool ToggleButton::OnCommand(WORD code) {
  if (code != BN_CLICKED) return false;
  if (onClick) onClick();
  return true;
}

void ToggleButton::StyleChanged() {
  MatchThemeToStyle(Handle(), OwnerForm().GetPalette().systemColors);
  Control::StyleChanged();
}

void MatchThemeToStyle(HWND control, bool systemColors) {
  if (systemColors)
    SetWindowTheme(control, nullptr, nullptr);
  else
    SetWindowTheme(control, L"", L"");
}

}  // namespace zn::ui
