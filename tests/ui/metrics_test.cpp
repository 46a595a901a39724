/*
 * Checks the layout helpers: button rows of fixed height aligned to the right or the left, and a
 * rectangle inset on all sides.
 */
#include "ui/portable/Metrics.h"

#include <gtest/gtest.h>

namespace zn::ui {
namespace {

TEST(Metrics, ButtonRowsEndAtTheMarginWithGaps) {
  auto row = ButtonRowRight(589, 356, {75, 75, 75});
  ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(row[2].right(), 589);
  EXPECT_EQ(row[1].right() + kGap, row[2].left);
  EXPECT_EQ(row[0].right() + kGap, row[1].left);
  for (const Rect& r : row) EXPECT_EQ(r, (Rect{r.left, 356, 75, kButtonHeight}));
  // Wizard buttons "< Zurück" and "Weiter >" touch.
  auto wizard = ButtonRowRight(507, 356, {75, 75}, 0);
  EXPECT_EQ(wizard[0].right(), wizard[1].left);
  // No widths give no rectangles.
  EXPECT_TRUE(ButtonRowRight(100, 0, {}).empty());
  EXPECT_EQ(ButtonRowLeft(11, 5, {80})[0], (Rect{11, 5, 80, kButtonHeight}));
}

TEST(Metrics, InsideKeepsTheMarginOnAllSides) {
  // Inset by 8 on each side: width 463 - 16 = 447, height 270 - 16 = 254.
  EXPECT_EQ(Inside({463, 270}, 8), (Rect{8, 8, 447, 254}));
}

}  // namespace
}  // namespace zn::ui
