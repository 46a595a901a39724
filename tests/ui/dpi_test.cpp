/*
 * Checks the dpi helpers: rounding design pixels to and from a dpi, scaling rectangles so
 * neighbours still touch, and picking picture variants and button sizes by dpi thresholds.
 */
#include "ui/portable/Dpi.h"

#include <gtest/gtest.h>

namespace zn::ui {
namespace {

// Values scale by dpi/96 and halves round away from zero: 75 at 144 gives 112.5 and so 113, -11 at
// 144 gives -16.5 and so -17, and 75 at 120 gives 93.75 and so 94.
TEST(Dpi, ScalesDesignPixelsWithRounding) {
  struct Case {
    int value, dpi, expected;
  } cases[] = {{75, 96, 75},  {75, 120, 94},   {75, 144, 113}, {11, 144, 17},
               {23, 192, 46}, {-11, 144, -17}, {1, 120, 1}};
  for (const Case& c : cases) EXPECT_EQ(ScaleToDpi(c.value, c.dpi), c.expected) << c.value << " @ " << c.dpi;
  EXPECT_EQ(ScaleFromDpi(113, 144), 75);
  // A dpi of 0 leaves the value unchanged instead of dividing by zero.
  EXPECT_EQ(ScaleFromDpi(5, 0), 5);
}

// With independent rounding of position and width, 357+75 and 432 could land a pixel apart. At 125
// dpi, for example, 432 scales to 562.5, so both edges must round the same way.
TEST(Dpi, NeighbouringRectanglesStayFlushWhenScaled) {
  // Two buttons side by side without a gap: after scaling the first still ends where the second begins.
  Rect back{357, 356, 75, 23}, next{432, 356, 75, 23};
  for (int dpi : {96, 120, 125, 144, 168, 192}) {
    Rect a = ScaleToDpi(back, dpi), b = ScaleToDpi(next, dpi);
    EXPECT_EQ(a.right(), b.left) << dpi;
    EXPECT_EQ(a.top, b.top) << dpi;
  }
}

// The thresholds are below 144 for the _100 variant with 16-pixel buttons, 144 to 191 for _150
// with 32, and 192 and above for _200 with 32.
TEST(Dpi, PictureVariantFollowsTheThresholds) {
  struct Case {
    int dpi;
    const char16_t* name;
    int buttonSize;
  } cases[] = {{96, u"Main_100", 16},  {120, u"Main_100", 16}, {143, u"Main_100", 16},
               {144, u"Main_150", 32}, {168, u"Main_150", 32}, {191, u"Main_150", 32},
               {192, u"Main_200", 32}, {288, u"Main_200", 32}};
  for (const Case& c : cases) {
    EXPECT_EQ(PictureResourceName(u"Main", c.dpi), c.name) << c.dpi;
    EXPECT_EQ(ButtonPictureSize(c.dpi), c.buttonSize) << c.dpi;
  }
}

}  // namespace
}  // namespace zn::ui
