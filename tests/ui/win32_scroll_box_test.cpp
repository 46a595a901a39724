// The scroll box: content taller than its place moves with the bar, the wheel and ScrollIntoView,
// and never beyond its ends.
#include <windows.h>

#include <deque>

#include "UiTest.h"
#include "text/Numbers.h"
#include "ui/Label.h"
#include "ui/ScrollBox.h"

namespace zn::ui {
namespace {

// A box about 100 design pixels high over 20 lines of 20 pixels, at 144 DPI so that design and
// screen pixels differ.
class ScrollBoxTest : public UiTest {
 protected:
  ScrollBoxTest() {
    for (int i = 0; i < 20; ++i)
      lines_.emplace_back(box_.Content(), u"Line" + text::IntText(i), Rect{4, i * 20, 150, 15},
                          u"Zeile " + text::IntText(i));
    box_.SetContentHeight(400);
    form_.Show();
  }

  // The line's top on the screen relative to the box's visible area, in design pixels.
  int VisibleTop(int line) const {
    RECT box{}, label{};
    GetWindowRect(lines_[line].Handle(), &label);
    GetClientRect(box_.Handle(), &box);
    POINT origin{0, 0};
    ClientToScreen(box_.Handle(), &origin);
    return MulDiv(label.top - origin.y, 96, 144);
  }

  Form form_{nullptr, u"TScroll", FormOptions{.caption = u"Übersicht", .clientSize = {200, 130}, .dpi = 144}};
  ScrollBox box_{form_, u"sbOverview", Rect{11, 11, 178, 104}};
  std::deque<Label> lines_;
};

TEST_F(ScrollBoxTest, TheBarMovesTheContentWithinItsEnds) {
  const int visible = box_.ClientSize().height;  // inside the frame
  EXPECT_NEAR(visible, 100, 2);
  EXPECT_EQ(VisibleTop(3), 60);
  SendMessageW(box_.Handle(), WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  EXPECT_EQ(box_.ScrollPosition(), 20);
  EXPECT_EQ(VisibleTop(3), 40);
  SendMessageW(box_.Handle(), WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
  EXPECT_EQ(box_.ScrollPosition(), 400 - visible);  // the last line ends at the bottom edge
  EXPECT_EQ(VisibleTop(19), visible - 20);
  SendMessageW(box_.Handle(), WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  EXPECT_EQ(box_.ScrollPosition(), 400 - visible);
  box_.ScrollTo(-50);
  EXPECT_EQ(box_.ScrollPosition(), 0);
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(box_.Handle(), SB_VERT, &info);
  EXPECT_EQ(info.nMax, 399);
  EXPECT_EQ(info.nPage, static_cast<UINT>(visible));
}

TEST_F(ScrollBoxTest, TheWheelOverALineScrollsTheBox) {
  SendMessageW(lines_[2].Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  EXPECT_EQ(box_.ScrollPosition(), 60);
  SendMessageW(lines_[2].Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, 2 * WHEEL_DELTA), 0);
  EXPECT_EQ(box_.ScrollPosition(), 0);
}

TEST_F(ScrollBoxTest, ScrollIntoViewMovesOnlyAsFarAsNeeded) {
  const int visible = box_.ClientSize().height;
  box_.ScrollIntoView(lines_[10].Bounds());
  EXPECT_EQ(box_.ScrollPosition(), 215 - visible);  // line 10 (200..215) ends at the bottom edge
  box_.ScrollIntoView(lines_[8].Bounds());
  EXPECT_EQ(box_.ScrollPosition(), 215 - visible);  // already visible
  box_.ScrollIntoView(lines_[1].Bounds());
  EXPECT_EQ(box_.ScrollPosition(), 20);
}

TEST_F(ScrollBoxTest, ContentThatFitsDoesNotScroll) {
  box_.ScrollTo(200);
  box_.SetContentHeight(90);  // lines were hidden: the content shrank
  EXPECT_EQ(box_.ScrollPosition(), 0);
  EXPECT_EQ(VisibleTop(0), 0);
  SendMessageW(box_.Handle(), WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  EXPECT_EQ(box_.ScrollPosition(), 0);
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof(bar);
  GetScrollBarInfo(box_.Handle(), OBJID_VSCROLL, &bar);
  EXPECT_TRUE(bar.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);  // shown, but disabled
}

}  // namespace
}  // namespace zn::ui
