/*
 * Draws a single-line link in its own window class and turns mouse clicks, Enter and the space bar
 * into Click, which calls onClick only while the link is enabled and showing. Focus, enable and
 * caption changes invalidate the window so that Paint redraws the colour and the focus rectangle.
 */
#include "ui/LinkLabel.h"

#include <algorithm>

#include "platform/win32/Wide.h"
#include "ui/Form.h"

namespace zn::ui {

LinkLabel::LinkLabel(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption)
    : Control(parent, std::move(name), bounds) {
  CreateHandle(OwnWindowClass(L"ZnLink", 0), WS_TABSTOP, 0, caption);
  SetFont(FontStyle{.underline = true});
}

void LinkLabel::Click() {
  if (Enabled() && Showing() && onClick) onClick();
}

void LinkLabel::SetCaption(std::u16string_view caption) {
  Control::SetCaption(caption);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void LinkLabel::Paint(HDC dc) {
  Form& form = OwnerForm();
  RECT area;
  GetClientRect(Handle(), &area);
  FillRect(dc, &area, form.BrushFor(SurfaceColor()));
  HGDIOBJ oldFont = SelectObject(dc, form.FontFor(Font()));
  Color text = Enabled() ? form.Resolve(TextColor(), ColorRole::Link) : form.RoleColor(ColorRole::GrayText);
  ::SetTextColor(dc, text.value);
  SetBkMode(dc, TRANSPARENT);
  std::wstring caption = platform::Wide(Caption());
  RECT extent = area;
  // This first call only measures the caption (DT_CALCRECT), so the focus rectangle can hug the
  // text rather than the whole control.
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &extent,
            DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (GetFocus() == Handle()) {
    extent.top = area.top;
    extent.bottom = area.bottom;
    // One pixel of slack on the right, clipped to the client area so that a caption cut off with
    // an ellipsis keeps the frame inside.
    extent.right = std::min(extent.right + 1, area.right);
    DrawFocusRect(dc, &extent);
  }
  SelectObject(dc, oldFont);
}

LRESULT LinkLabel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Paint fills the whole client area itself, so skipping the erase avoids flicker.
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT:
      return PaintMessage([this](HDC dc) { Paint(dc); });
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
      InvalidateRect(Handle(), nullptr, TRUE);
      break;
    case WM_SETCURSOR:
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    case WM_LBUTTONDOWN:
      // The press only takes the focus; the action waits for the release over the link.
      SetFocus();
      return 0;
    case WM_LBUTTONUP:
      Click();
      return 0;
    case WM_GETDLGCODE:
      // Enter opens the link instead of pressing the default button.
      if (auto* msg = reinterpret_cast<MSG*>(lParam);
          msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
        return DLGC_WANTMESSAGE;
      // Other keys are left to dialog navigation; characters still arrive as WM_CHAR so that the
      // space bar can click.
      return DLGC_WANTCHARS;
    case WM_KEYDOWN:
      if (wParam == VK_RETURN) {
        Click();
        return 0;
      }
      break;
    case WM_CHAR:
      if (wParam == L' ') Click();
      return 0;
  }
  return Control::WindowProc(message, wParam, lParam);
}

}  // namespace zn::ui
