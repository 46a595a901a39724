/*
 * Checks conversion between UTF-16 and UTF-8 in both directions, including replacement characters
 * for malformed input.
 */
#include <gtest/gtest.h>

#include "text/Utf.h"

namespace zn::text {
namespace {

TEST(Utf, RoundTripsEveryPlane) {
  // The last sample needs a surrogate pair and so covers a plane beyond the first.
  const std::u16string samples[] = {u"", u"abc", u"Grüße Ж", u"\u20AC 100", u"\U0001F600 smile"};
  for (const auto& s : samples) EXPECT_EQ(FromUtf8(ToUtf8(s)), s);
  // ü is C3 BC and ß is C3 9F; the literal is split so that the e is not read as part of the \x9F
  // escape.
  EXPECT_EQ(ToUtf8(u"Grüße"), "Gr\xC3\xBC\xC3\x9F" "e");
}

TEST(Utf, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u16string expected;
  } cases[] = {
      {"\xC3", u"\uFFFD"},                 // truncated sequence
      {"a\x80" "b", u"a\uFFFDb"},          // lone continuation byte
      {"\xC0\xAF", u"\uFFFD\uFFFD"},       // overlong encoding of '/'
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(FromUtf8(c.bytes), c.expected) << c.bytes;
}

// EF BF BD is the UTF-8 form of U+FFFD.
TEST(Utf, LoneSurrogateIsNotPassedToUtf8) { EXPECT_EQ(ToUtf8(u"a\xD800z"), "a\xEF\xBF\xBDz"); }

}  // namespace
}  // namespace zn::text
