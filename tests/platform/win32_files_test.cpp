/*
 * Exercises the Win32 file system adapter, each test in its own temporary folder. It covers
 * whole-file writes and reads with their Windows error numbers, file metadata, nested folder
 * creation, listing by mask, the exclusive-open check, and rename, copy and remove. It checks that
 * ordinary and missing paths report no symbolic link. Win32Volumes is checked against the C: drive
 * and an absent Q: drive.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "platform/win32/Wide.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Volumes.h"
#include "support/Printing.h"
#include "support/TempFolder.h"

namespace zn::platform {
namespace {

TEST(Win32FileSystem, WritesReadsAndReportsWindowsErrors) {
  test::TempFolder tmp;
  Win32FileSystem fs;
  std::string bytes(200000, 'x');
  // A zero byte early in a 200000-byte buffer makes the round trip prove that the contents are
  // kept whole past it rather than cut off as a C string.
  bytes[7] = '\0';
  EXPECT_EQ(fs.WriteAll(tmp / u"a.bin", bytes), 0u);
  std::string back;
  EXPECT_EQ(fs.ReadAll(tmp / u"a.bin", back), 0u);
  EXPECT_EQ(back, bytes);
  EXPECT_EQ(fs.ReadAll(tmp / u"missing.bin", back), kErrorFileNotFound);
  // The folders "no\such" do not exist, so the write fails on the path itself and reports the path
  // error rather than the file error.
  EXPECT_EQ(fs.WriteAll(tmp / u"no\\such\\x.bin", "x"), kErrorPathNotFound);
  auto info = fs.Stat(tmp / u"a.bin");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->size, bytes.size());
  EXPECT_FALSE(info->IsFolder());
  EXPECT_EQ(fs.TargetSize(tmp / u"a.bin"), bytes.size());
}

TEST(Win32FileSystem, MakesNestedFoldersAndListsByMask) {
  test::TempFolder tmp;
  Win32FileSystem fs;
  // The trailing backslash and the non-ASCII first folder must not stop all three levels from
  // being created.
  EXPECT_EQ(fs.MakeFolders(tmp / u"ä\\b\\c\\"), 0u);
  EXPECT_TRUE(fs.FolderExists(tmp / u"ä\\b\\c"));
  EXPECT_EQ(fs.MakeFolders(tmp / u"ä\\b"), 0u) << "an existing folder is fine";
  fs.WriteAll(tmp / u"ä\\one.pst", "1");
  fs.WriteAll(tmp / u"ä\\two.ost", "22");
  // The mask "*" yields exactly three entries, the folder b and the two files, so "." and ".." are
  // not part of the listing.
  auto all = fs.List(tmp / u"ä", u"*");
  EXPECT_EQ(all.size(), 3u);
  // A trailing backslash on the folder gives the same listing as the form without one.
  auto pst = fs.List(tmp / u"ä\\", u"*.pst");
  ASSERT_EQ(pst.size(), 1u);
  EXPECT_EQ(pst[0].name, u"one.pst");
  // A folder that does not exist lists as empty rather than failing.
  EXPECT_TRUE(fs.List(tmp / u"nothing", u"*").empty());
}

TEST(Win32FileSystem, ExclusiveOpenFailsWhileAnotherHandleIsOpen) {
  test::TempFolder tmp;
  Win32FileSystem fs;
  fs.WriteAll(tmp / u"busy.pst", "data");
  EXPECT_TRUE(fs.CanOpen(tmp / u"busy.pst", OpenCheck::ReadExclusive));
  // A second handle with read and write access stays open between the two checks. Only while it is
  // open must the exclusive check fail, and closing it makes the check pass again.
  HANDLE h = CreateFileW(Wide(tmp / u"busy.pst").c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                         nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(fs.CanOpen(tmp / u"busy.pst", OpenCheck::ReadExclusive));
  CloseHandle(h);
  EXPECT_TRUE(fs.CanOpen(tmp / u"busy.pst", OpenCheck::ReadExclusive));
}

TEST(Win32FileSystem, RenameCopyRemove) {
  test::TempFolder tmp;
  Win32FileSystem fs;
  fs.WriteAll(tmp / u"a", "A");
  fs.WriteAll(tmp / u"b", "B");
  // Without overwrite the rename onto the existing b fails. With overwrite, b is replaced and
  // holds a's content.
  EXPECT_FALSE(fs.Rename(tmp / u"a", tmp / u"b", false));
  EXPECT_TRUE(fs.Rename(tmp / u"a", tmp / u"b", true));
  EXPECT_EQ(tmp.Read(u"b"), "A");
  EXPECT_TRUE(fs.CopyTo(tmp / u"b", tmp / u"c", false));
  // A second copy onto the now existing c fails when overwriting is not allowed.
  EXPECT_FALSE(fs.CopyTo(tmp / u"b", tmp / u"c", false));
  EXPECT_TRUE(fs.RemoveFile(tmp / u"c"));
  EXPECT_FALSE(fs.FileExists(tmp / u"c"));
}

// Wine cannot make a symbolic link that Windows programs see as one; links themselves are covered
// by the tests over the in-memory file system.
TEST(Win32FileSystem, AnOrdinaryOrMissingFileIsNoSymbolicLink) {
  test::TempFolder tmp;
  Win32FileSystem fs;
  ASSERT_EQ(fs.WriteAll(tmp / u"Archiv.pst", "pst"), 0u);
  EXPECT_FALSE(fs.SymbolicLinkTarget(tmp / u"Archiv.pst").has_value());
  EXPECT_FALSE(fs.SymbolicLinkTarget(tmp / u"fehlt.pst").has_value());
  // The temporary folder itself, a plain folder, has no link target either.
  EXPECT_FALSE(fs.SymbolicLinkTarget(tmp.path()).has_value());
}

TEST(Win32Volumes, ReportsTheSystemDrive) {
  Win32Volumes volumes;
  auto drives = volumes.Drives();
  // Drives are listed as root paths with a trailing backslash, such as "C:\".
  EXPECT_NE(std::find(drives.begin(), drives.end(), u"C:\\"), drives.end());
  EXPECT_TRUE(volumes.Information(u"C:\\").has_value());
  // An absent drive gives no information and zero free bytes instead of an error.
  EXPECT_FALSE(volumes.Information(u"Q:\\").has_value());
  EXPECT_GT(volumes.FreeBytes(u"C:\\"), 0u);
  EXPECT_EQ(volumes.FreeBytes(u"Q:\\"), 0u);
  EXPECT_EQ(volumes.Kind(u"C:\\"), DriveKind::Fixed);
}

}  // namespace
}  // namespace zn::platform
