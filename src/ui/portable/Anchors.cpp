/*
 * Lays a control out again after its parent is resized, running each axis with its own pair of
 * anchor flags through AnchoredSpan and joining the two spans into one rectangle.
 */
#include "ui/portable/Anchors.h"

#include <algorithm>

namespace zn::ui {

namespace {

struct Span {
  int start, length;
};

// Parent 400 grown to 500 gives growth 100: a span at 350, length 40, moves to 450 when only the
// far edge is anchored, or stretches to 140 when both are.
Span AnchoredSpan(int start, int length, int designedExtent, int extent, bool nearEdge, bool farEdge) {
  int growth = extent - designedExtent;
  if (nearEdge && farEdge) return Span{start, std::max(0, length + growth)};
  if (farEdge) return Span{start + growth, length};
  if (nearEdge) return Span{start, length};
  // Neither edge: keep the centre at the same fraction of the parent.
  if (designedExtent <= 0) return Span{start, length};
  // Twice the centre, in 64 bits: start 180, length 40, parent 400 to 500 gives (400 * 500 / 400 -
  // 40) / 2 = 230, still centred.
  long long centre2 = 2LL * start + length;
  int newStart = static_cast<int>((centre2 * extent / designedExtent - length) / 2);
  return Span{newStart, length};
}

}  // namespace

Rect AnchoredBounds(const Rect& designed, Size designedParent, Size parent, unsigned anchors) {
  Span h = AnchoredSpan(designed.left, designed.width, designedParent.width, parent.width,
                        anchors & kAnchorLeft, anchors & kAnchorRight);
  Span v = AnchoredSpan(designed.top, designed.height, designedParent.height, parent.height,
                        anchors & kAnchorTop, anchors & kAnchorBottom);
  return Rect{h.start, v.start, h.length, v.length};
}

}  // namespace zn::ui
