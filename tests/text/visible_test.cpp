/*
 * Checks that Visible writes control characters, C1 controls and direction marks as <U+XXXX> while
 * other text passes unchanged, and that the result is cut with "..." once a limit is reached.
 */
#include <gtest/gtest.h>

#include "support/Printing.h"
#include "text/Visible.h"

namespace zn::text {
namespace {

TEST(Visible, ControlCharactersAndDirectionMarksBecomeVisible) {
  struct Case {
    std::u16string in, out;
  } cases[] = {
      {u"Grüße Ж.txt", u"Grüße Ж.txt"},
      {u"rot\x1b[31m.txt", u"rot<U+001B>[31m.txt"},
      {u"a\ab", u"a<U+0007>b"},
      {u"harmlos.txt\rboese.exe", u"harmlos.txt<U+000D>boese.exe"},
      {u"a\nb\tc", u"a<U+000A>b<U+0009>c"},
      {std::u16string(u"x\0y", 3), u"x<U+0000>y"},
      {u"a\bb\x7f", u"a<U+0008>b<U+007F>"},
      {u"\x85\x9b", u"<U+0085><U+009B>"},
      {u"rechnung\u202Etxt.exe", u"rechnung<U+202E>txt.exe"},
      {u"\u200E\u200F\u2066\u2069\u061C\u2028", u"<U+200E><U+200F><U+2066><U+2069><U+061C><U+2028>"},
      {u"Emoji \U0001F600 bleibt", u"Emoji \U0001F600 bleibt"},
  };
  // PrintToString shows the input as UTF-8 in the failure message.
  for (const auto& c : cases) EXPECT_EQ(Visible(c.in), c.out) << zn::test::PrintToString(c.in);
}

TEST(Visible, LongTextIsCutAfterTheLimit) {
  EXPECT_EQ(Visible(std::u16string(kQuoteLimit, u'a')), std::u16string(kQuoteLimit, u'a'));
  EXPECT_EQ(Visible(std::u16string(20000, u'a')), std::u16string(kQuoteLimit, u'a') + u"...");
  // The escapes count towards the limit: a run of control characters cannot blow up a message.
  std::u16string escapes = Visible(std::u16string(20000, u'\x1b'));
  // One escape of 8 units may cross the limit before the cut, then "..." adds 3.
  EXPECT_LE(escapes.size(), kQuoteLimit + 8 + 3);
  EXPECT_TRUE(escapes.ends_with(u"<U+001B>..."));
  // The second argument replaces kQuoteLimit as the limit.
  EXPECT_EQ(Visible(u"abcdef", 3), u"abc...");
  // The emoji takes two units; a cut at 3 would fall inside the pair, so it is kept whole and 4
  // units stand before "...".
  EXPECT_EQ(Visible(u"ab\U0001F600cd", 3), u"ab\U0001F600...") << "a surrogate pair is never split";
  // npos means no limit at all.
  EXPECT_EQ(Visible(std::u16string(300, u'a'), std::u16string_view::npos), std::u16string(300, u'a'));
}

}  // namespace
}  // namespace zn::text
