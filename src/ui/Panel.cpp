/*
 * A container that paints its own caption and an optional frame. The header and menu looks change
 * only colours, and the header look also changes the font. SurfaceColor uses the look's role
 * colour only while no back colour is set, but SurfaceTextColor uses it regardless. Each setter
 * stores its flag and invalidates, so the next WM_PAINT draws the new state.
 */
#include "ui/Panel.h"

#include "platform/win32/Wide.h"
#include "ui/Form.h"

namespace zn::ui {

Panel::Panel(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption)
    : Container(parent, std::move(name), bounds) {
  // An empty caption leaves the window text as it is.
  if (!caption.empty()) SetWindowTextW(Handle(), platform::Wide(caption).c_str());
}

void Panel::SetBorder(bool border) {
  border_ = border;
  InvalidateRect(Handle(), nullptr, TRUE);
}

void Panel::SetHeaderLook(bool header) {
  header_ = header;
  SetFont(header ? FontStyle{.bold = true, .points = 11} : FontStyle{});
  // The redraw includes the children, so they repaint on the new surface colour.
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Panel::SetMenuLook(bool menu) {
  menu_ = menu;
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Panel::SetCaptionAlignment(TextAlign align) {
  align_ = align;
  InvalidateRect(Handle(), nullptr, TRUE);
}

void Panel::SetCaption(std::u16string_view caption) {
  Control::SetCaption(caption);
  InvalidateRect(Handle(), nullptr, TRUE);
}

Color Panel::SurfaceColor() const {
  // If both looks are set, the header look wins over the menu look.
  if (header_ && BackColor().IsDefault()) return OwnerForm().RoleColor(ColorRole::Header);
  if (menu_ && BackColor().IsDefault()) return OwnerForm().RoleColor(ColorRole::Menu);
  return Container::SurfaceColor();
}

Color Panel::SurfaceTextColor() const {
  if (header_) return OwnerForm().RoleColor(ColorRole::HeaderText);
  if (menu_) return OwnerForm().RoleColor(ColorRole::MenuText);
  return Container::SurfaceTextColor();
}

LRESULT Panel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Every message other than WM_PAINT, including background erasing, goes to the base class.
  if (message != WM_PAINT) return Container::WindowProc(message, wParam, lParam);
  return PaintMessage([this](HDC dc) {
    PaintCaption(dc);
    if (!border_) return;
    RECT area;
    GetClientRect(Handle(), &area);
    // The frame is one pixel along the client edge in the gray-text colour, drawn over the
    // caption.
    FrameRect(dc, &area, OwnerForm().BrushFor(OwnerForm().RoleColor(ColorRole::GrayText)));
  });
}

void Panel::PaintCaption(HDC dc) {
  std::u16string caption = Caption();
  if (caption.empty()) return;
  RECT area;
  GetClientRect(Handle(), &area);
  // The caption is inset by 11 design pixels on each side for a header and by 4 otherwise, scaled
  // for the DPI.
  area.left += Scale(header_ ? 11 : 4);
  area.right -= Scale(header_ ? 11 : 4);
  HGDIOBJ oldFont = SelectObject(dc, OwnerForm().FontFor(Font()));
  ::SetTextColor(dc, (TextColor().IsDefault() ? SurfaceTextColor()
                                              : OwnerForm().Resolve(TextColor(), ColorRole::WindowText))
                         .value);
  SetBkMode(dc, TRANSPARENT);
  UINT align = align_ == TextAlign::Center ? DT_CENTER : align_ == TextAlign::Right ? DT_RIGHT : DT_LEFT;
  std::wstring text = platform::Wide(caption);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
            align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  SelectObject(dc, oldFont);
}

}  // namespace zn::ui
