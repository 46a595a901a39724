/*
 * Steps the menu's left edge between -width and 0, clamping the final step: width 100, step 30,
 * opening gives -70, -40, -10, 0.
 */
#include "ui/portable/SlideMotion.h"

#include <algorithm>

namespace zn::ui {

std::vector<int> SlidePositions(int width, int step, int delayMs, bool opening) {
  const int hidden = -std::max(width, 0), shown = 0;
  const int from = opening ? hidden : shown, to = opening ? shown : hidden;
  if (delayMs <= 0) return {to};
  step = std::max(step, 1);
  std::vector<int> positions;
  for (int x = from; x != to;) {
    x = opening ? std::min(x + step, to) : std::max(x - step, to);
    positions.push_back(x);
  }
  // Width 0 leaves the loop unrun; the end position is still given.
  if (positions.empty()) positions.push_back(to);
  return positions;
}

}  // namespace zn::ui
