// The shadow table built from the service's answer, and the list of drives to shadow.
#include <gtest/gtest.h>

#include "livecopy/DrivesForShadowCopyList.h"
#include "livecopy/ShadowDriveTable.h"
#include "livecopy/WireText.h"

namespace zn::livecopy {
namespace {

// Of the seven items only "c:" and "D:\" are kept; "c:" becomes "C:\", the shadow path gains a
// final backslash and the device path loses "\\?\"; items with no "=", an empty drive or path, two
// letters, or no backslash after the colon are dropped.
TEST(ShadowDriveTable, ItemsOfTheAnswer) {
  ShadowDriveTable table = ShadowDriveTable::FromItems(
      u"c:=\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy3;D:\\=E:\\Snap\\D\\;junk;=X:\\;F:\\=;"
      u"GG:\\=Y:\\;H:x=Z:\\;");
  ASSERT_EQ(table.Rows().size(), 2u);
  EXPECT_EQ(table.Rows()[0].drive, u"C:\\");
  EXPECT_EQ(table.Rows()[0].shadowPath, u"\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy3\\");
  EXPECT_EQ(table.Rows()[0].devicePath, u"GLOBALROOT\\Device\\HarddiskVolumeShadowCopy3\\");
  EXPECT_EQ(table.Rows()[1].drive, u"D:\\");
  EXPECT_EQ(table.Rows()[1].devicePath, u"E:\\Snap\\D\\");
  EXPECT_TRUE(ShadowDriveTable::FromItems(u"").Empty());
}

// Drive letters match in any case; another drive, a UNC path or a bare "C:" without backslash has
// no shadow path.
TEST(ShadowDriveTable, MapsBothWays) {
  ShadowDriveTable table = ShadowDriveTable::FromItems(
      u"C:\\=\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy12\\;"
      u"D:\\=\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy1\\;");
  EXPECT_EQ(table.ShadowPathOf(u"d:\\Mail\\a.pst"),
            u"\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy1\\Mail\\a.pst");
  EXPECT_EQ(table.ShadowPathOf(u"E:\\a.pst"), u"");
  EXPECT_EQ(table.ShadowPathOf(u"\\\\server\\share\\a.pst"), u"");
  EXPECT_EQ(table.ShadowPathOf(u"C:"), u"");

  // "ShadowCopy1" must not take names of "ShadowCopy12".
  EXPECT_EQ(table.OriginalPathOf(u"\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy12\\Mail\\a.pst"),
            u"C:\\Mail\\a.pst");
  EXPECT_EQ(table.OriginalPathOf(u"globalroot\\device\\harddiskvolumeshadowcopy1\\b.pst"), u"D:\\b.pst");
  // An unknown copy number gives an empty path.
  EXPECT_EQ(table.OriginalPathOf(u"GLOBALROOT\\Device\\HarddiskVolumeShadowCopy2\\b.pst"), u"");
}

// The system drive gets a backslash, letters are upper-cased, UNC and relative paths add nothing,
// and each drive appears once, sorted: C:, D:, E:.
TEST(DrivesForShadowCopyList, SystemDriveAndTheDrivesOfThePathsSortedOnce) {
  EXPECT_EQ(DrivesForShadowCopyList(u"C:", {u"e:\\Mail\\a.pst", u"D:\\b.pst", u"\\\\nas\\mail\\c.pst",
                                            u"E:\\Mail\\d.pst", u"c:\\Users\\x.pst", u"Outlook.pst"}),
            (std::vector<std::u16string>{u"C:\\", u"D:\\", u"E:\\"}));
}

// Each character is two little-endian bytes with no terminator, so "Ä" is C4 00; an odd byte count
// cannot be decoded and gives nullopt.
TEST(WireText, Utf16LittleEndianWithoutTerminator) {
  EXPECT_EQ(EncodeWireText(u"Ä#1"), std::string("\xC4\x00#\x00"
                                                "1\x00",
                                                6));
  EXPECT_EQ(DecodeWireText(std::string("\xC4\x00#\x00", 4)), std::u16string(u"Ä#"));
  EXPECT_EQ(DecodeWireText(std::string("a\x00"
                                       "b",
                                       3)),
            std::nullopt);
}

}  // namespace
}  // namespace zn::livecopy
