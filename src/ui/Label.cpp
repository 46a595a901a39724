#include "ui/Label.h"

#include "platform/win32/Wide.h"
#include "ui/Form.h"
#include "ui/portable/Dpi.h"

namespace zn::ui {

Label::Label(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption)
    : Control(parent, std::move(name), bounds) {
  CreateHandle(L"STATIC", SS_LEFT, 0, caption);
}

void Label::SetAlignment(TextAlign align) {
  align_ = align;
  UpdateTextStyle();
}

void Label::SetWordWrap(bool wrap) {
  wrap_ = wrap;
  UpdateTextStyle();
}

void Label::SetEllipsis(Ellipsis ellipsis) {
  ellipsis_ = ellipsis;
  UpdateTextStyle();
}

int Label::NeededHeight() const {
  RECT area{};
  GetClientRect(Handle(), &area);
  area.bottom = 0;
  const std::wstring text = platform::Wide(Caption());
  UINT format = DT_CALCRECT | DT_EDITCONTROL;
  if (wrap_ && align_ == TextAlign::Left && ellipsis_ == Ellipsis::None) format |= DT_WORDBREAK;
  if (GetWindowLongW(Handle(), GWL_STYLE) & SS_NOPREFIX) format |= DT_NOPREFIX;
  HDC dc = GetDC(Handle());
  HGDIOBJ old = SelectObject(dc, OwnerForm().FontFor(Font()));
  DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &area, format);
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  const int dpi = OwnerForm().Dpi();
  return (area.bottom * kDesignDpi + dpi - 1) / dpi;
}

void Label::UpdateTextStyle() {
  DWORD type = SS_LEFT;
  if (align_ == TextAlign::Center)
    type = SS_CENTER;
  else if (align_ == TextAlign::Right)
    type = SS_RIGHT;
  else if (!wrap_ || ellipsis_ != Ellipsis::None)
    type = SS_LEFTNOWORDWRAP;
  DWORD ellipsis = ellipsis_ == Ellipsis::End    ? SS_ENDELLIPSIS
                   : ellipsis_ == Ellipsis::Path ? SS_PATHELLIPSIS
                                                 : 0;
  SetStyleBits(SS_TYPEMASK | SS_ELLIPSISMASK, false);
  SetStyleBits(type | ellipsis, true);
}

}  // namespace zn::ui
