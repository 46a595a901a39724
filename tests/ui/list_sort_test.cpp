#include "ui/portable/ListSort.h"

#include <gtest/gtest.h>

namespace zn::ui {
namespace {

int Sign(int v) {
  return (v > 0) - (v < 0);
}

TEST(ListSort, NaturalOrderComparesNumbersByValueAndIgnoresCase) {
  struct Case {
    const char16_t *a, *b;
    int expected;
  } cases[] = {
      {u"Archiv 9.pst", u"Archiv 10.pst", -1},
      {u"archiv 10.pst", u"Archiv 9.pst", 1},
      {u"Outlook.pst", u"outlook.PST", -1},  // equal but for case: a fixed order all the same
      {u"Backup", u"backups", -1},
      {u"x007", u"x7", -1},  // equal values: leading zeros decide, consistently
      {u"a2b", u"a2c", -1},
      {u"", u"a", -1},
      {u"Ärger", u"Zebra", 1},  // beyond ASCII by character value, without regard to case
      {u"99999999999999999999", u"100000000000000000000", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(CompareNatural(c.a, c.b)), c.expected) << std::u16string(c.a).size();
    EXPECT_EQ(Sign(CompareNatural(c.b, c.a)), -c.expected);
  }
  EXPECT_EQ(CompareNatural(u"Teil 2", u"Teil 2"), 0);
}

TEST(ListSort, SortsRowsByTextOrNumberColumnsStably) {
  std::vector<SortRow> rows{
      {{u"Outlook.pst", u"1,20 GB"}, {0, 1288490189}},
      {{u"Archiv 10.pst", u"84,00 MB"}, {0, 88080384}},
      {{u"Archiv 9.pst", u"2,50 KB"}, {0, 2560}},
      {{u"archiv 9.pst", u"2,50 KB"}, {0, 2560}},
      {{u"Leer.pst"}, {}},  // missing cells and numbers count as empty and 0
  };
  EXPECT_EQ(SortedOrder(rows, 0, SortKind::Text, true), (std::vector<size_t>{2, 3, 1, 4, 0}));
  EXPECT_EQ(SortedOrder(rows, 1, SortKind::Number, true), (std::vector<size_t>{4, 2, 3, 1, 0}));
  EXPECT_EQ(SortedOrder(rows, 1, SortKind::Number, false), (std::vector<size_t>{0, 1, 2, 3, 4}));
  // By the shown text "1,20 GB" would come before "2,50 KB": that is why sizes sort as numbers.
  EXPECT_EQ(SortedOrder(rows, 1, SortKind::Text, true).at(1), 0u);
}

TEST(ListSort, HeaderClicksToggleTheOrder) {
  SortState state;
  EXPECT_EQ(state.column(), -1);
  state.Click(2);
  EXPECT_EQ(state.column(), 2);
  EXPECT_TRUE(state.ascending());
  state.Click(2);
  EXPECT_FALSE(state.ascending());
  state.Click(0);
  EXPECT_EQ(state.column(), 0);
  EXPECT_TRUE(state.ascending());
}

}  // namespace
}  // namespace zn::ui
