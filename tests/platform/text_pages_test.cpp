#include <gtest/gtest.h>

#include "platform/portable/TextPages.h"

namespace zn::platform {
namespace {

// Ten characters fit a line.
size_t Ten(std::u16string_view line) {
  return std::min<size_t>(line.size(), 10);
}

TEST(TextPages, LinesAreSplitWrappedAndPaged) {
  struct Case {
    std::u16string text;
    int linesPerPage;
    std::vector<TextPage> pages;
  } cases[] = {
      {u"", 3, {}},
      {u"a\r\nb\nc\rd", 10, {{u"a", u"b", u"c", u"d"}}},
      {u"a\r\n\r\nb\r\n", 10, {{u"a", u"", u"b"}}},
      // At the last blank that fits; the blank itself is not printed.
      {u"Backup war ERFOLGREICH!", 10, {{u"Backup war", u"ERFOLGREIC", u"H!"}}},
      {u"0123456789ABCDEF", 10, {{u"0123456789", u"ABCDEF"}}},
      {u"1\n2\n3\n4\n5", 2, {{u"1", u"2"}, {u"3", u"4"}, {u"5"}}},
      {u"1\n2", 0, {{u"1"}, {u"2"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(LayOutPages(c.text, Ten, c.linesPerPage), c.pages);
}

TEST(TextPages, ANothingFitsMeasureStillMovesOn) {
  auto none = [](std::u16string_view) { return size_t{0}; };
  EXPECT_EQ(LayOutPages(u"abc", none, 5), (std::vector<TextPage>{{u"a", u"b", u"c"}}));
}

}  // namespace
}  // namespace zn::platform
