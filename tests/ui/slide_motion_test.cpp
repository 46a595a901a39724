/*
 * Checks the offsets a sliding panel passes through: opening runs from minus its size up to 0 and
 * closing from 0 down to minus its size, in steps of the second argument, with the last step
 * clamped.
 */
#include "ui/portable/SlideMotion.h"

#include <gtest/gtest.h>

namespace zn::ui {
namespace {

TEST(SlideMotion, OpensFromHiddenToShownInSteps) {
  // -100 + 30 = -70, then -40 and -10, and the last step is clamped to 0.
  EXPECT_EQ(SlidePositions(100, 30, 15, true), (std::vector<int>{-70, -40, -10, 0}));
  EXPECT_EQ(SlidePositions(100, 30, 15, false), (std::vector<int>{-30, -60, -90, -100}));
  EXPECT_EQ(SlidePositions(350, 350, 15, true), (std::vector<int>{0}));
}

TEST(SlideMotion, WithoutDelayTheMenuJumps) {
  EXPECT_EQ(SlidePositions(438, 25, 0, true), (std::vector<int>{0}));
  EXPECT_EQ(SlidePositions(438, 25, 0, false), (std::vector<int>{-438}));
}

TEST(SlideMotion, DegenerateInputStillEndsAtTheTarget) {
  EXPECT_EQ(SlidePositions(3, 0, 15, true), (std::vector<int>{-2, -1, 0}));  // step at least 1
  EXPECT_EQ(SlidePositions(0, 20, 15, true), (std::vector<int>{0}));
  EXPECT_EQ(SlidePositions(-5, 20, 15, false), (std::vector<int>{0}));
}

}  // namespace
}  // namespace zn::ui
