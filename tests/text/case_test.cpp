/*
 * Checks the case-insensitive comparison, search and prefix and suffix tests on Latin, Greek and
 * Cyrillic text.
 */
#include <gtest/gtest.h>

#include "text/Case.h"

namespace zn::text {
namespace {

TEST(Case, ComparesLettersOfTheLatinGreekAndCyrillicAlphabetsWithoutCase) {
  EXPECT_TRUE(EqualsNoCase(u"Software\\WOW6432Node", u"SOFTWARE\\wow6432node"));
  EXPECT_TRUE(EqualsNoCase(u"Grüße", u"GRÜßE"));
  EXPECT_TRUE(EqualsNoCase(u"Łódź", u"łÓDŹ"));
  EXPECT_TRUE(EqualsNoCase(u"Привет", u"ПРИВЕТ"));
  // ÿ (U+00FF) and Ÿ (U+0178) are a case pair whose upper-case form lies outside Latin-1.
  EXPECT_TRUE(EqualsNoCase(u"ÿ", u"Ÿ"));
  EXPECT_FALSE(EqualsNoCase(u"a", u"ab"));
  // ÷ and × differ by 0x20 like real case pairs, but are no letters and must not match.
  EXPECT_FALSE(EqualsNoCase(u"÷", u"×"));
}

TEST(Case, OrdersAsTheUpperCasedTexts) {
  EXPECT_LT(CompareNoCase(u"apple", u"Banana"), 0);
  EXPECT_GT(CompareNoCase(u"b", u"A"), 0);
  EXPECT_LT(CompareNoCase(u"ab", u"AB_"), 0);  // '_' sorts after the upper-case letters
  EXPECT_EQ(CompareNoCase(u"Key", u"kEY"), 0);
}

TEST(Case, FindsAndMatchesEnds) {
  // 17 is the index just after "c:\Program Files\".
  EXPECT_EQ(FindNoCase(u"c:\\Program Files\\OUTLOOK.EXE", u"outlook.exe"), 17u);
  EXPECT_EQ(FindNoCase(u"abc", u"abcd"), std::u16string_view::npos);
  EXPECT_TRUE(StartsWithNoCase(u"Again_znthandle", u"AGAIN_"));
  EXPECT_TRUE(EndsWithNoCase(u"backup.ZENTROVA", u".zentrova"));
  EXPECT_EQ(Lower(u"ÄÖÜ ABC Ж"), u"äöü abc ж");
}

}  // namespace
}  // namespace zn::text
