// The German Wine prefix must behave like a German Windows: ANSI code page 1252. And UTF-8 as the
// ANSI code page, as Windows offers it, converts too.
#include <gtest/gtest.h>

#include <windows.h>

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
  EXPECT_EQ(system.Encode(u"Grüße Ж", &lossless),
            "Gr\xFC\xDF"
            "e ?");
  EXPECT_FALSE(lossless);
  EXPECT_EQ(system.Encode(u"Grüße €", &lossless),
            "Gr\xFC\xDF"
            "e \x80");
  EXPECT_TRUE(lossless);
}

// Windows can run with UTF-8 as its ANSI code page. WideCharToMultiByte refuses the best-fit flag
// and the default-character check for it: the text must still come out, or an archive password
// would silently become empty.
TEST(Win32CodePage, Utf8AsTheAnsiCodePage) {
  Win32CodePage utf8(CP_UTF8);
  EXPECT_EQ(utf8.Id(), 65001u);
  bool lossless = false;
  EXPECT_EQ(utf8.Encode(u"Grüße Ж", &lossless),
            "Gr\xC3\xBC\xC3\x9F"
            "e \xD0\x96");
  EXPECT_TRUE(lossless);
  EXPECT_EQ(utf8.Decode("Gr\xC3\xBC\xC3\x9F"
                        "e \xD0\x96"),
            u"Grüße Ж");
  const std::u16string loneSurrogate = {u'a', static_cast<char16_t>(0xD800), u'b'};
  EXPECT_FALSE(utf8.Encode(loneSurrogate, &lossless).empty());
  EXPECT_FALSE(lossless) << "an unpaired surrogate has no UTF-8 form";
}

}  // namespace
}  // namespace zn::platform
