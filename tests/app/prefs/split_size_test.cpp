/*
 * Table tests for the split-size helpers. They cover reading a stored "bytes#unit" value into the
 * panel shown, checking a panel before it is saved, and parsing the size edit with a decimal
 * separator.
 */
#include "app/prefs/SplitSize.h"

#include <gtest/gtest.h>

namespace zn::app::prefs {
namespace {

TEST(SplitSizeTest, StoredSizeShownDividedByItsUnit) {
  // A stored value is the byte count, then '#' and a unit index, where 2 means MB and 3 means GB.
  // The edit shows bytes divided by the unit, e.g. 734003200 / 1048576 = 700 and 1000000 / 1048576
  // = 0.9537 shown as "0,954". Zero, empty, non-numeric, negative or unknown-unit values give an
  // empty panel.
  struct Case {
    const char16_t* stored;
    SplitPanel shown;
  } cases[] = {
      {u"4294967296#3", {true, u"4", kUnitGb, 4294967296.0}},
      {u"734003200#2", {true, u"700", kUnitMb, 734003200.0}},
      {u"1509949#2", {true, u"1,44", kUnitMb, 1509949.0}},
      {u"5046586573#3", {true, u"4,7", kUnitGb, 5046586573.0}},
      {u"1000000#2", {true, u"0,954", kUnitMb, 1000000.0}},
      {u"0", {}},
      {u"", {}},
      {u"abc#2", {}},
      {u"-5#2", {}},
      {u"1048576#7", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitPanelFor(c.stored, u','), c.shown) << std::u16string(c.stored).size();
}

TEST(SplitSizeTest, ChecksOfSavingInTheirOrder) {
  // Checks run in this order: a disabled panel stores "0", and a missing unit wins over a missing
  // size. Next comes the lower limit of 1 MB (0.9 MB and 999999 bytes fail, 1048576 passes), then
  // the upper limit, which 1025 GB exceeds. Only Off and Ok store a value.
  struct Case {
    SplitPanel panel;
    SplitCheck check;
    const char16_t* stored;
  } cases[] = {
      {{false, u"", kUnitMb, 0}, SplitCheck::Off, u"0"},
      {{true, u"700", -1, 0}, SplitCheck::NoUnit, u""},
      {{true, u"", kUnitMb, 0}, SplitCheck::NoSize, u""},
      {{true, u"abc", kUnitMb, 0}, SplitCheck::NoSize, u""},
      {{true, u"0,9", kUnitMb, SplitBytes(0.9, kUnitMb)}, SplitCheck::TooSmall, u""},
      {{true, u"999999", kUnitBytes, 999999}, SplitCheck::TooSmall, u""},
      {{true, u"1", kUnitMb, SplitBytes(1, kUnitMb)}, SplitCheck::Ok, u"1048576#2"},
      {{true, u"4", kUnitGb, SplitBytes(4, kUnitGb)}, SplitCheck::Ok, u"4294967296#3"},
      {{true, u"1025", kUnitGb, SplitBytes(1025, kUnitGb)}, SplitCheck::TooLarge, u""},
      {{true, u"99999999999999999999", kUnitGb, 1e29}, SplitCheck::TooLarge, u""},
  };
  for (const Case& c : cases) {
    std::u16string stored;
    EXPECT_EQ(CheckSplitPanel(c.panel, u',', &stored), c.check) << c.panel.edit.size();
    EXPECT_EQ(stored, c.stored);
  }
}

TEST(SplitSizeTest, EditValueTakesTheCommaOrTheLocaleSeparator) {
  // One separator is accepted and surrounding spaces are ignored. With ',' as the separator, "4.7"
  // is refused, as are exponents, signs and more than one separator.
  EXPECT_EQ(SplitEditValue(u"4,7", u','), 4.7);
  EXPECT_EQ(SplitEditValue(u"4.7", u'.'), 4.7);
  EXPECT_EQ(SplitEditValue(u" 12 ", u','), 12.0);
  for (const char16_t* bad : {u"", u",", u"1,2,3", u"1e5", u"-1", u"4.7"})
    EXPECT_FALSE(SplitEditValue(bad, u',').has_value()) << std::u16string(bad).size();
}

}  // namespace
}  // namespace zn::app::prefs
