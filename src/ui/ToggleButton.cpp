/*
 * Reads and sets the check state through button messages, reports clicks to onClick, and switches
 * the control's theme whenever the style changes.
 */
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

int ToggleButton::NeededHeight() const {
  constexpr int kGlyph = 18;  // the box or circle and the gap to the caption
  RECT area{};
  GetClientRect(Handle(), &area);
  const bool wrapped = (GetWindowLongW(Handle(), GWL_STYLE) & BS_MULTILINE) != 0;
  // The caption gets the client width less the scaled glyph: where Scale(18) is 18, a 200-pixel
  // control leaves 182 pixels.
  return CaptionHeight(area.right - Scale(kGlyph), wrapped, true);
}

bool ToggleButton::OnCommand(WORD code) {
  // Other notification codes return false and stay with whoever dispatched them.
  if (code != BN_CLICKED) return false;
  if (onClick) onClick();
  return true;
}

void ToggleButton::StyleChanged() {
  MatchThemeToStyle(Handle(), OwnerForm().GetPalette().systemColors);
  Control::StyleChanged();
}

void MatchThemeToStyle(HWND control, bool systemColors) {
  // Null names restore the normal theme lookup; empty names match no theme, so the control draws
  // in the classic way.
  if (systemColors)
    SetWindowTheme(control, nullptr, nullptr);
  else
    SetWindowTheme(control, L"", L"");
}

}  // namespace zn::ui
