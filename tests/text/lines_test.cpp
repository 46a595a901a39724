/*
 * Checks that CRLF, LF and a lone CR each end a line and that only a break at the very end yields
 * no empty last line.
 */
#include <gtest/gtest.h>

#include "text/Lines.h"

namespace zn::text {
namespace {

TEST(Lines, EveryKindOfLineBreakEndsALine) {
  using Lines = std::vector<std::u16string_view>;
  EXPECT_EQ(SplitLines(u""), Lines{});
  EXPECT_EQ(SplitLines(u"a"), Lines{u"a"});
  EXPECT_EQ(SplitLines(u"a\r\nb\nc\rd"), (Lines{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(SplitLines(u"a\r\n"), Lines{u"a"});
  EXPECT_EQ(SplitLines(u"\r\n\r\nb"), (Lines{u"", u"", u"b"}));
  // LF followed by CR is two breaks, not one pair, so an empty line lies between them.
  EXPECT_EQ(SplitLines(u"a\n\rb"), (Lines{u"a", u"", u"b"}));
}

}  // namespace
}  // namespace zn::text
