/*
 * Computes rectangles in design pixels: an area inset by a margin, and button rows placed from a
 * left edge, or from a right edge by measuring the row first.
 */
#include "ui/portable/Metrics.h"

namespace zn::ui {

Rect Inside(Size area, int margin) {
  return Rect{margin, margin, area.width - 2 * margin, area.height - 2 * margin};
}

std::vector<Rect> ButtonRowLeft(int left, int top, const std::vector<int>& widths, int gap) {
  std::vector<Rect> row;
  for (int width : widths) {
    row.push_back(Rect{left, top, width, kButtonHeight});
    left += width + gap;
  }
  return row;
}

std::vector<Rect> ButtonRowRight(int right, int top, const std::vector<int>& widths, int gap) {
  int total = 0;
  for (int width : widths) total += width;
  // n buttons have n-1 gaps: widths 75 and 75 with gap 7 make 157, so a right edge of 300 starts
  // the row at 143.
  if (!widths.empty()) total += gap * static_cast<int>(widths.size() - 1);
  return ButtonRowLeft(right - total, top, widths, gap);
}

}  // namespace zn::ui
