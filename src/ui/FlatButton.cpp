/*
 * Paints an owner-drawn system BUTTON in the form's role colours. The parent hands WM_DRAWITEM
 * back to OnDrawItem, which fills the background, places an optional picture and the caption, and
 * draws the focus rectangle. WindowProc tracks the mouse to set hot_, which lights the button.
 * BN_CLICKED becomes Click, which calls onClick only while the button is enabled and showing.
 */
#include "ui/FlatButton.h"

#include "platform/win32/Wide.h"
#include "ui/Form.h"
#include "ui/GdiBitmap.h"

namespace zn::ui {

namespace {

// A fifth of the way from one colour to the other.
Color Toward(Color from, Color to) {
  // Weights the two colours 4:1 per channel. For example, from 200 toward 0 gives 160, and from 0
  // toward 255 gives 51. The sum is computed in int, so it cannot overflow a byte.
  auto mix = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * 4 + b) / 5); };
  return Rgb(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

}  // namespace

FlatButton::FlatButton(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption,
                       FlatLook look)
    : Control(parent, std::move(name), bounds), look_(look) {
  CreateHandle(L"BUTTON", WS_TABSTOP | BS_OWNERDRAW, 0, caption);
}

void FlatButton::Click() {
  if (Enabled() && Showing() && onClick) onClick();
}

void FlatButton::SetPicture(Bitmap picture, int size) {
  picture_ = std::move(picture);
  pictureSize_ = size;
  InvalidateRect(Handle(), nullptr, TRUE);
}

bool FlatButton::OnCommand(WORD code) {
  if (code != BN_CLICKED) return false;
  Click();
  return true;
}

bool FlatButton::OnDrawItem(DRAWITEMSTRUCT& item) {
  Form& form = OwnerForm();
  // Lit while the mouse is over it, while it has the focus, or while it is pressed.
  bool lit = hot_ || (item.itemState & (ODS_FOCUS | ODS_SELECTED));
  Color back, text;
  if (look_ == FlatLook::Menu) {
    back = form.RoleColor(lit ? ColorRole::MenuSelected : ColorRole::Menu);
    text = form.RoleColor(lit ? ColorRole::MenuSelectedText : ColorRole::MenuText);
  } else {
    back = form.RoleColor(ColorRole::Header);
    text = form.RoleColor(ColorRole::HeaderText);
    // The header look has no selected colour of its own, so a lit button moves its background a
    // fifth of the way toward the text colour.
    if (lit) back = Toward(back, text);
  }
  // Disabled text fades toward the background after the background has been chosen, so it also
  // follows the lit background.
  if (item.itemState & ODS_DISABLED) text = Toward(text, back);
  FillRect(item.hDC, &item.rcItem, form.BrushFor(back));

  RECT area = item.rcItem;
  std::wstring caption = platform::Wide(Caption());
  if (!picture_.empty()) {
    int size = Scale(pictureSize_);
    // Without a caption the picture is centred. For example, an area from 0 to 100 with size 24
    // gives left 38. With a caption, the picture starts 16 design pixels in from the left edge.
    int left = caption.empty() ? (area.left + area.right - size) / 2 : area.left + Scale(16);
    int top = (area.top + area.bottom - size) / 2;
    DrawBitmap(item.hDC, picture_, RECT{left, top, left + size, top + size});
    // The caption's area starts where the picture ends.
    area.left = left + size;
  }
  if (!caption.empty()) {
    // The gap is 16 design pixels from the edge without a picture, or 12 after a picture.
    area.left += Scale(picture_.empty() ? 16 : 12);
    ::SetTextColor(item.hDC, text.value);
    SetBkMode(item.hDC, TRANSPARENT);
    // ODS_NOACCEL hides the accelerator underline until the system shows keyboard cues.
    UINT prefix = (item.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0;
    DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &area,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | prefix);
  }
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
    RECT focus = item.rcItem;
    // The focus frame sits 2 design pixels inside the button's edge.
    InflateRect(&focus, -Scale(2), -Scale(2));
    ::SetTextColor(item.hDC, text.value);
    DrawFocusRect(item.hDC, &focus);
  }
  return true;
}

LRESULT FlatButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Mouse tracking is requested once, on the first move after entering. The WM_MOUSELEAVE it
  // produces clears hot_, so the next move requests it again.
  if (message == WM_MOUSEMOVE && !hot_) {
    hot_ = true;
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), 0};
    TrackMouseEvent(&track);
    // No erase is needed because OnDrawItem fills the whole rectangle itself.
    InvalidateRect(Handle(), nullptr, FALSE);
  } else if (message == WM_MOUSELEAVE) {
    hot_ = false;
    InvalidateRect(Handle(), nullptr, FALSE);
  }
  // Every message still goes on to the base procedure, so clicks and painting keep working.
  return Control::WindowProc(message, wParam, lParam);
}

}  // namespace zn::ui
