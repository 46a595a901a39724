/*
 * Checks Windows-1252: decoding all 256 bytes and encoding the result again gives the same bytes
 * with the lossless flag set, while characters that have no byte become '?' and clear the flag.
 */
#include <gtest/gtest.h>

#include "platform/portable/Windows1252.h"
#include "support/Printing.h"

namespace zn::platform {
namespace {

TEST(Windows1252, MapsTheWholeByteRangeBothWays) {
  Windows1252 cp;
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::u16string text = cp.Decode(all);
  EXPECT_EQ(text[0x80], u'\u20AC');
  EXPECT_EQ(text[0x9F], u'\u0178');
  // 0x81 has no character in Windows-1252. It decodes to U+0081 so that encoding gives the same
  // byte back.
  EXPECT_EQ(text[0x81], u'\u0081');
  EXPECT_EQ(text[0xE4], u'ä');
  bool lossless = false;
  EXPECT_EQ(cp.Encode(text, &lossless), all);
  EXPECT_TRUE(lossless);
}

TEST(Windows1252, UnmappableCharactersBecomeQuestionMarks) {
  Windows1252 cp;
  bool lossless = true;
  // ü gives 0xFC, ß gives 0xDF and € gives 0x80, while Ж has no byte and becomes '?'.
  EXPECT_EQ(cp.Encode(u"Grüße Ж€", &lossless), "Gr\xFC\xDF" "e ?\x80");
  EXPECT_FALSE(lossless);
}

}  // namespace
}  // namespace zn::platform
