#include "ui/GroupBox.h"

#include "ui/Form.h"
#include "ui/ToggleButton.h"

namespace zn::ui {

GroupBox::GroupBox(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption)
    : Control(parent, std::move(name), bounds) {
  CreateHandle(L"BUTTON", BS_GROUPBOX, 0, caption);
  MatchThemeToStyle(Handle(), OwnerForm().GetPalette().systemColors);
}

void GroupBox::StyleChanged() {
  MatchThemeToStyle(Handle(), OwnerForm().GetPalette().systemColors);
  Control::StyleChanged();
}

LRESULT GroupBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The frame paints only its lines and caption; the inside is the surface it stands on (which
  // does not paint under its children).
  if (message == WM_ERASEBKGND) {
    RECT area;
    GetClientRect(Handle(), &area);
    FillRect(reinterpret_cast<HDC>(wParam), &area, OwnerForm().BrushFor(SurfaceColor()));
    return TRUE;
  }
  return Control::WindowProc(message, wParam, lParam);
}

Bevel::Bevel(Control& parent, std::u16string name, const Rect& bounds)
    : Control(parent, std::move(name), bounds) {
  CreateHandle(L"STATIC", bounds.width >= bounds.height ? SS_ETCHEDHORZ : SS_ETCHEDVERT, 0, u"");
}

}  // namespace zn::ui
