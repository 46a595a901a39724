#pragma once
// The slide of a side menu over its window: where its left edge stands at each tick of the
// animation. With a delay of 0 the menu opens and closes at once.

#include <vector>

namespace zn::ui {

// The left edges, one per tick, from fully hidden (-width) to fully shown (0) when opening, and
// back when closing. The last position is always the end position; step is the distance per tick
// in pixels (at least 1). A delay of 0 gives the end position alone.
std::vector<int> SlidePositions(int width, int step, int delayMs, bool opening);

}  // namespace zn::ui
