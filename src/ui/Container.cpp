/*
 * Containers use the program's own "ZnPanel" class with WS_EX_CONTROLPARENT, so dialog navigation
 * descends into them. Each container holds the list of its child controls, which Control's
 * constructor fills and its destructor empties. The window procedure first routes the
 * notifications Windows sends to a parent back to the child they came from. It then paints the
 * background and relays resizing to the children. It also passes Escape and default-button queries
 * from nested panels on to the owning form.
 */
#include "ui/Container.h"

#include "ui/Form.h"
#include "ui/portable/Dpi.h"

namespace zn::ui {

Container::Container(Control& parent, std::u16string name, const Rect& bounds)
    : Control(parent, std::move(name), bounds) {
  CreateContainerHandle(0, 0);
}

Container::Container(Control& parent, std::u16string name, const Rect& bounds, DWORD style, DWORD exStyle)
    : Control(parent, std::move(name), bounds) {
  CreateContainerHandle(style, exStyle);
}

void Container::CreateContainerHandle(DWORD style, DWORD exStyle) {
  // WS_CLIPCHILDREN keeps the background fill from painting over the children.
  CreateHandle(OwnWindowClass(L"ZnPanel", 0), style | WS_CLIPCHILDREN, exStyle | WS_EX_CONTROLPARENT, u"");
}

Size Container::ClientSize() const {
  RECT r{};
  GetClientRect(Handle(), &r);
  int dpi = OwnerForm().Dpi();
  // Client pixels are converted back to design pixels at the form's DPI.
  return Size{ScaleFromDpi(r.right, dpi), ScaleFromDpi(r.bottom, dpi)};
}

Color Container::SurfaceColor() const {
  // An unset back colour falls through to the parent's surface, up to the form, whose own surface
  // is the palette's Window colour.
  if (!BackColor().IsDefault()) return BackColor();
  return Parent() ? Parent()->SurfaceColor() : OwnerForm().RoleColor(ColorRole::Window);
}

void Container::KeepFramesBehind() {
  // Every child that reports StaysBehindSiblings is sent to the bottom of the Z order again.
  for (Control* child : children_)
    if (child->StaysBehindSiblings() && child->Handle())
      SetWindowPos(child->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Container::PaintBackground(HDC dc, const RECT& area) {
  FillRect(dc, &area, OwnerForm().BrushFor(SurfaceColor()));
}

// Finds the child a parent message names. WM_COMMAND, the scroll messages and the colour messages
// carry it in lParam, while WM_NOTIFY and WM_DRAWITEM carry it in the structure lParam points to.
// A menu or accelerator WM_COMMAND has lParam 0 and matches no control. A false result leaves the
// message to the default handling.
bool Container::PassToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  HWND child = nullptr;
  switch (message) {
    case WM_COMMAND:
      child = reinterpret_cast<HWND>(lParam);
      break;
    case WM_NOTIFY:
      child = reinterpret_cast<NMHDR*>(lParam)->hwndFrom;
      break;
    case WM_DRAWITEM:
      child = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      child = reinterpret_cast<HWND>(lParam);
      break;
    default:
      return false;
  }
  Control* control = FromHandle(child);
  if (!control) return false;
  switch (message) {
    case WM_COMMAND:
      // The comma expression sets result only when the control handled the message.
      return control->OnCommand(HIWORD(wParam)) && ((result = 0), true);
    case WM_NOTIFY:
      return control->OnNotify(*reinterpret_cast<NMHDR*>(lParam), result);
    case WM_DRAWITEM:
      // TRUE is the answer WM_DRAWITEM expects once the item is drawn.
      return control->OnDrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam)) && ((result = TRUE), true);
    case WM_HSCROLL:
    case WM_VSCROLL:
      return control->OnScroll(LOWORD(wParam)) && ((result = 0), true);
    default: {
      HBRUSH brush = control->OnControlColor(reinterpret_cast<HDC>(wParam), message);
      // A null brush leaves the colours to the default handling.
      if (!brush) return false;
      result = reinterpret_cast<LRESULT>(brush);
      return true;
    }
  }
}

LRESULT Container::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (PassToChild(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_ERASEBKGND: {
      RECT area;
      GetClientRect(Handle(), &area);
      PaintBackground(reinterpret_cast<HDC>(wParam), area);
      // TRUE tells the system the background is erased.
      return TRUE;
    }
    case WM_PRINTCLIENT: {
      RECT area;
      GetClientRect(Handle(), &area);
      PaintBackground(reinterpret_cast<HDC>(wParam), area);
      return 0;
    }
    case WM_SIZE:
      // Each child moves itself by its anchors; the message then still reaches the default
      // handling.
      for (Control* child : children_) child->ParentResized();
      break;
    case WM_CLOSE:
      // A multi-line edit posts this to its parent on Escape: that is the form's business.
      if (&OwnerForm() != this) {
        PostMessageW(OwnerForm().Handle(), WM_COMMAND, IDCANCEL, 0);
        return 0;
      }
      break;
    case DM_GETDEFID:
      // A nested panel answers with the form's default button.
      if (&OwnerForm() != this) return SendMessageW(OwnerForm().Handle(), DM_GETDEFID, 0, 0);
      break;
  }
  return Control::WindowProc(message, wParam, lParam);
}

}  // namespace zn::ui
