/*
 * Scrolls a content container vertically inside a box whose scroll bar is always shown. position_
 * is the content row at the top of the view and stays within 0..MaxPosition; PlaceContent shifts
 * the content up by that amount. Each change of position or content height places the content and
 * updates the bar. A resize reapplies the height so that the position is clamped again.
 */
#include "ui/ScrollBox.h"

#include <algorithm>

#include "ui/Form.h"
#include "ui/portable/Dpi.h"

namespace zn::ui {

namespace {

constexpr int kLine = 20;  // design pixels per arrow click and per wheel notch step
constexpr int kWheelLines = 3;

}  // namespace

ScrollBox::ScrollBox(Control& parent, std::u16string name, const Rect& bounds)
    : Container(parent, name, bounds, WS_VSCROLL, WS_EX_CLIENTEDGE),
      content_(*this, name + u"Content", Rect{0, 0, ClientSize().width, ClientSize().height}) {
  UpdateScrollBar();
}

int ScrollBox::VisibleHeight() const {
  return ClientSize().height;
}

int ScrollBox::MaxPosition() const {
  // For example, content 500 and visible 200 give 300; content shorter than the box gives 0.
  return std::max(0, contentHeight_ - VisibleHeight());
}

void ScrollBox::SetContentHeight(int height) {
  contentHeight_ = std::max(0, height);
  // When the content shrinks, the position is pulled back so that no empty space shows below it.
  position_ = std::clamp(position_, 0, MaxPosition());
  PlaceContent();
  UpdateScrollBar();
}

void ScrollBox::ScrollTo(int position) {
  position = std::clamp(position, 0, MaxPosition());
  // An unchanged position skips moving the content and updating the bar.
  if (position == position_) return;
  position_ = position;
  PlaceContent();
  UpdateScrollBar();
}

void ScrollBox::ScrollIntoView(const Rect& area) {
  // An area above the view is aligned to the top, one below it to the bottom: with position 0 and
  // visible 200, an area at 250 with height 40 gives ScrollTo(90).
  if (area.top < position_) {
    ScrollTo(area.top);
  } else if (area.top + area.height > position_ + VisibleHeight()) {
    ScrollTo(area.top + area.height - VisibleHeight());
  }
}

void ScrollBox::PlaceContent() {
  const Size visible = ClientSize();
  // The content is at least as tall as the box, so its background fills the box.
  content_.SetBounds({0, -position_, visible.width, std::max(contentHeight_, visible.height)});
}

// The bar stays on screen, disabled while everything fits: the content keeps its width.
void ScrollBox::UpdateScrollBar() {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  // nMax is the last content row and nPage the visible height; with SIF_DISABLENOSCROLL the bar is
  // disabled when the page covers the range.
  info.nMax = std::max(0, contentHeight_ - 1);
  info.nPage = static_cast<UINT>(VisibleHeight());
  info.nPos = position_;
  SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
}

void ScrollBox::Scrolled(WORD code) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_TRACKPOS;
  // Only the thumb codes use nTrackPos; the other codes step from position_.
  GetScrollInfo(Handle(), SB_VERT, &info);
  switch (code) {
    case SB_LINEUP:
      ScrollTo(position_ - kLine);
      break;
    case SB_LINEDOWN:
      ScrollTo(position_ + kLine);
      break;
    case SB_PAGEUP:
      ScrollTo(position_ - VisibleHeight());
      break;
    case SB_PAGEDOWN:
      ScrollTo(position_ + VisibleHeight());
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      ScrollTo(info.nTrackPos);
      break;
    case SB_TOP:
      ScrollTo(0);
      break;
    case SB_BOTTOM:
      ScrollTo(MaxPosition());
      break;
  }
}

LRESULT ScrollBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_VSCROLL:
      if (lParam == 0) {  // our own bar; a child's scroll bar passes its window
        Scrolled(LOWORD(wParam));
        return 0;
      }
      break;
    case WM_MOUSEWHEEL: {
      // One notch of 120 scrolls 60 design pixels; a delta smaller than a notch divides to zero
      // and does not scroll.
      const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
      ScrollTo(position_ - notches * kWheelLines * kLine);
      return 0;
    }
    case WM_SIZE: {
      LRESULT result = Container::WindowProc(message, wParam, lParam);
      // Called after the base handling, so that VisibleHeight already sees the new size.
      SetContentHeight(contentHeight_);
      return result;
    }
  }
  return Container::WindowProc(message, wParam, lParam);
}

Color ScrollBox::SurfaceColor() const {
  // A back colour set on the box wins over the style's input colour; the text colour always comes
  // from the role.
  return BackColor().IsDefault() ? OwnerForm().RoleColor(ColorRole::Input) : BackColor();
}

Color ScrollBox::SurfaceTextColor() const {
  return OwnerForm().RoleColor(ColorRole::InputText);
}

}  // namespace zn::ui
