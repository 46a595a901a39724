// The German Wine prefix must behave like a German Windows: ANSI code page 1252.
#include <gtest/gtest.h>

#include "platform/portable/Windows1252.h"
#include "platform/win32/Win32CodePage.h"
#include "support/Printing.h"

namespace zn::platform {
namespace {

TEST(Win32CodePage, IsWindows1252AndAgreesWithThePortableTable) {
  Win32CodePage system;
  Windows1252 table;
  ASSERT_EQ(system.Id(), 1252u);
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(system.Decode(all), table.Decode(all));
  bool lossless = true;
  EXPECT_EQ(system.Encode(u"Grüße Ж", &lossless), "Gr\xFC\xDF" "e ?");
  EXPECT_FALSE(lossless);
  EXPECT_EQ(system.Encode(u"Grüße €", &lossless), "Gr\xFC\xDF" "e \x80");
  EXPECT_TRUE(lossless);
}

}  // namespace
}  // namespace zn::platform
