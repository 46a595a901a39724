/*
 * Checks integer parsing in the forms stored settings use, 64-bit parsing and text, and trimming.
 */
#include <gtest/gtest.h>

#include "text/Numbers.h"
#include "text/Trim.h"

namespace zn::text {
namespace {

TEST(Numbers, ParsesIntegerTextLikeStoredSettings) {
  struct Case {
    std::u16string text;
    std::optional<int32_t> value;
  } cases[] = {
      {u"5", 5},          {u"-1", -1},       {u"  42", 42},     {u"+7", 7},
      {u"$FF", 255},      {u"0x1f", 31},     {u"$FFFFFFFF", -1}, {u"2147483647", 2147483647},
      {u"-2147483648", INT32_MIN},           {u"2147483648", std::nullopt},
      {u"", std::nullopt}, {u"abc", std::nullopt}, {u"12 ", std::nullopt}, {u"1.5", std::nullopt},
      {u"-", std::nullopt}, {u"$", std::nullopt},
  };
  // The text is narrowed unit by unit for the message, which is enough for these ASCII cases.
  for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << std::string(c.text.begin(), c.text.end());
}

TEST(Numbers, SixtyFourBitValuesAndText) {
  EXPECT_EQ(ParseInt64(u"5368709120"), 5368709120LL);
  // 2^63 is one beyond the largest 64-bit value.
  EXPECT_EQ(ParseInt64(u"9223372036854775808"), std::nullopt);
  EXPECT_EQ(IntText(0), u"0");
  EXPECT_EQ(IntText(-1234567890123LL), u"-1234567890123");
  // The magnitude of INT64_MIN has no positive 64-bit counterpart, so this case needs its own
  // handling.
  EXPECT_EQ(IntText(INT64_MIN), u"-9223372036854775808");
}

TEST(Trim, RemovesBlanksAndControlCharactersAtBothEnds) {
  EXPECT_EQ(Trim(u" \t a b \r\n"), u"a b");
  EXPECT_EQ(TrimLeft(u"  x "), u"x ");
  EXPECT_EQ(TrimRight(u"  x \0"), u"  x");
  EXPECT_EQ(Trim(u"   "), u"");
}

}  // namespace
}  // namespace zn::text
