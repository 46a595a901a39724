/*
 * Wraps the common progress bar; the range and position live in the control and are read back
 * through messages. While a bar colour is set, WindowProc paints the frame, background and bar
 * itself and skips erasing; with the default colour, the system control draws.
 */
#include "ui/ProgressBar.h"

#include <commctrl.h>

#include <algorithm>

#include "ui/Form.h"

namespace zn::ui {

ProgressBar::ProgressBar(Control& parent, std::u16string name, const Rect& bounds)
    : Control(parent, std::move(name), bounds) {
  CreateHandle(PROGRESS_CLASSW, PBS_SMOOTH, 0, u"");
}

void ProgressBar::SetRange(int minimum, int maximum) {
  SendMessageW(Handle(), PBM_SETRANGE32, minimum, maximum);
}

int ProgressBar::Maximum() const {
  // PBM_GETRANGE returns the high limit with FALSE and the low limit with TRUE.
  return static_cast<int>(SendMessageW(Handle(), PBM_GETRANGE, FALSE, 0));
}

void ProgressBar::SetPosition(int position) {
  SendMessageW(Handle(), PBM_SETPOS, position, 0);
}

int ProgressBar::Position() const {
  return static_cast<int>(SendMessageW(Handle(), PBM_GETPOS, 0, 0));
}

void ProgressBar::SetBarColor(Color color) {
  barColor_ = color;
  InvalidateRect(Handle(), nullptr, TRUE);
}

void ProgressBar::PaintColoredBar(HDC dc) {
  Form& form = OwnerForm();
  RECT area;
  GetClientRect(Handle(), &area);
  FrameRect(dc, &area, form.BrushFor(form.RoleColor(ColorRole::GrayText)));
  InflateRect(&area, -1, -1);
  FillRect(dc, &area, form.BrushFor(form.RoleColor(ColorRole::Input)));
  int minimum = static_cast<int>(SendMessageW(Handle(), PBM_GETRANGE, TRUE, 0));
  int range = Maximum() - minimum;
  // An empty or inverted range draws only the frame and the background.
  if (range <= 0) return;
  long long done = std::clamp(Position() - minimum, 0, range);
  RECT bar = area;
  // The fill is proportional: with range 0..100, position 40 and an inner width of 200, bar.right
  // is left + 80. done is a long long, so the product with the width is not done in int.
  bar.right = area.left + static_cast<LONG>(done * (area.right - area.left) / range);
  FillRect(dc, &bar, form.BrushFor(barColor_));
}

LRESULT ProgressBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!barColor_.IsDefault()) {
    // Erasing is skipped because the paint covers the whole client area.
    if (message == WM_ERASEBKGND) return TRUE;
    if (message == WM_PAINT) return PaintMessage([this](HDC dc) { PaintColoredBar(dc); });
  }
  return Control::WindowProc(message, wParam, lParam);
}

}  // namespace zn::ui
