#pragma once
// Which edges of its parent a control keeps its distance to when the parent is resized.

#include "ui/portable/Geometry.h"

namespace zn::ui {

enum Anchor : unsigned {
  kAnchorLeft = 1,
  kAnchorTop = 2,
  kAnchorRight = 4,
  kAnchorBottom = 8,
  kAnchorTopLeft = kAnchorLeft | kAnchorTop,
  kAnchorAll = kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom,
};

// The bounds of a control designed at `designed` inside a parent of `designedParent` once the
// parent measures `parent`. Anchored on both sides of an axis the control stretches; on the far
// side only it moves; on neither it keeps its relative position (centred controls stay centred).
Rect AnchoredBounds(const Rect& designed, Size designedParent, Size parent, unsigned anchors);

}  // namespace zn::ui
