#include "ui/portable/Anchors.h"

#include <gtest/gtest.h>

namespace zn::ui {
namespace {

TEST(Anchors, ControlsFollowTheEdgesTheyAreAnchoredTo) {
  const Rect designed{20, 30, 100, 40};
  const Size before{400, 300}, after{500, 360};  // 100 wider, 60 higher
  struct Case {
    unsigned anchors;
    Rect expected;
  } cases[] = {
      {kAnchorTopLeft, {20, 30, 100, 40}},
      {kAnchorLeft | kAnchorTop | kAnchorRight, {20, 30, 200, 40}},
      {kAnchorAll, {20, 30, 200, 100}},
      {kAnchorRight | kAnchorBottom, {120, 90, 100, 40}},
      {kAnchorTop | kAnchorRight, {120, 30, 100, 40}},
      {kAnchorLeft | kAnchorBottom, {20, 90, 100, 40}},
      // Neither edge of an axis: the centre keeps its share of the parent (70/400 -> 87.5/500).
      {kAnchorTop, {37, 30, 100, 40}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AnchoredBounds(designed, before, after, c.anchors), c.expected) << c.anchors;
}

TEST(Anchors, StretchedControlNeverGetsNegativeSize) {
  Rect r = AnchoredBounds({10, 10, 50, 50}, {400, 300}, {100, 100}, kAnchorAll);
  EXPECT_EQ(r.width, 0);
  EXPECT_EQ(r.height, 0);
  // An empty designed parent leaves an unanchored control where it is.
  EXPECT_EQ(AnchoredBounds({10, 10, 50, 50}, {0, 0}, {100, 100}, 0), (Rect{10, 10, 50, 50}));
}

}  // namespace
}  // namespace zn::ui
