/*
 * Checks how the dialog font is chosen from the system message font and how a point size becomes a
 * font height for a given dpi.
 */
#include "ui/portable/DialogFont.h"

#include <gtest/gtest.h>

namespace zn::ui {
namespace {

// The expected results fall back to Tahoma 8 on XP, for the logical Shell Dlg faces and for an
// empty face. Otherwise the face is kept and the size is raised to at least 8.
TEST(DialogFont, TakesTheSystemMessageFontExceptOnOldWindowsAndLogicalFaces) {
  struct Case {
    bool xp;
    FontSpec message, expected;
  } cases[] = {
      {false, {u"Segoe UI", 9}, {u"Segoe UI", 9}},     {false, {u"Segoe UI", 11}, {u"Segoe UI", 11}},
      {true, {u"Segoe UI", 9}, {u"Tahoma", 8}},        {false, {u"MS Shell Dlg", 8}, {u"Tahoma", 8}},
      {false, {u"MS Shell Dlg 2", 8}, {u"Tahoma", 8}}, {false, {u"", 0}, {u"Tahoma", 8}},
      {false, {u"Meiryo UI", 6}, {u"Meiryo UI", 8}},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseDialogFont(c.xp, c.message), c.expected) << c.message.points;
}

TEST(DialogFont, HeightForTheScreen) {
  // Heights are negative pixel sizes of points * dpi / 72, rounded: 9 pt at 96 dpi gives 12, 8 pt
  // gives 10.67 and so 11, and 11 pt at 120 dpi gives 18.33 and so 18.
  EXPECT_EQ(FontHeightForDpi(9, 96), -12);
  EXPECT_EQ(FontHeightForDpi(8, 96), -11);
  EXPECT_EQ(FontHeightForDpi(9, 144), -18);
  EXPECT_EQ(FontHeightForDpi(9, 192), -24);
  EXPECT_EQ(FontHeightForDpi(11, 120), -18);
}

}  // namespace
}  // namespace zn::ui
