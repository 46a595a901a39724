// The two tests of a 1:1 restore, and how a backup's program version is read.
#include <gtest/gtest.h>

#include "app/restorewizard/ImageChecks.h"
#include "app/restorewizard/ProgramVersion.h"

namespace zn::app::restorewizard {
namespace {

// One row: the backup's layout number, the Outlook version backed up, the Outlook version here,
// and whether ImageVersionsCompatible must accept the pair.
struct VersionCase {
  int layout, backedUp, current;
  bool passes;
};

TEST(ImageChecks, OutlookVersionsMustFit) {
  // The pairs follow no plain order: 10 into 11 fails while 11 into 14 passes, and 15 and 16 pass
  // in both directions, so each pair is listed.
  const VersionCase cases[] = {
      {11, 14, 16, true},   // 2010 into 2016
      {11, 16, 14, false},  // 2016 into 2010
      {11, 10, 11, false},  // XP into 2003
      {11, 10, 10, true},  {11, 9, 10, false}, {11, 11, 14, true}, {11, 12, 11, false},
      {11, 15, 16, true},  {11, 16, 15, true}, {0, 16, 16, false},  // no readable layout
      {4, 16, 16, false},                                           // a layout that cannot carry the image
  };
  // Streaming the triple names the failing row in the gtest message.
  for (const auto& c : cases)
    EXPECT_EQ(ImageVersionsCompatible(c.layout, c.backedUp, c.current), c.passes)
        << c.layout << " " << c.backedUp << " -> " << c.current;
}

// Layout 6 passes with an empty comment. From layout 7 both 1x1=1 and allDatafiles=1 are required,
// and a non-numeric 1x1 value fails.
TEST(ImageChecks, CompletenessFromLayoutSevenNeedsTheWholeProfile) {
  const std::u16string whole = u"[Zentrova]\r\n1x1=1\r\n[DataFiles]\r\nallDatafiles=1\r\n";
  const std::u16string part = u"[Zentrova]\r\n1x1=1\r\n[DataFiles]\r\nallDatafiles=0\r\n";
  EXPECT_TRUE(ImageComplete(6, u""));
  EXPECT_TRUE(ImageComplete(7, whole));
  EXPECT_FALSE(ImageComplete(7, part));
  EXPECT_FALSE(ImageComplete(11, u"[Zentrova]\r\n1x1=ja\r\n[DataFiles]\r\nallDatafiles=1\r\n"));
}

TEST(ImageChecks, ProgramVersionsReadWithPointOrComma) {
  // A point, a comma or no separator parses. Empty text, a second separator or a leading letter
  // give a result that tests false.
  EXPECT_EQ(ProgramVersionNumber(u"11.20"), 11.2);
  EXPECT_EQ(ProgramVersionNumber(u"12,5"), 12.5);
  EXPECT_EQ(ProgramVersionNumber(u"3"), 3.0);
  EXPECT_FALSE(ProgramVersionNumber(u""));
  EXPECT_FALSE(ProgramVersionNumber(u"11.2.1"));
  EXPECT_FALSE(ProgramVersionNumber(u"V11"));
}

}  // namespace
}  // namespace zn::app::restorewizard
