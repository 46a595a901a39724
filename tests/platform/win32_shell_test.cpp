/*
 * Saves a shortcut through the Win32 shell adapter and loads it back field by field, and deletes a
 * file to the recycle bin, both inside a temporary folder.
 */
#include <gtest/gtest.h>

#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Shell.h"
#include "support/Printing.h"
#include "support/TempFolder.h"

namespace zn::platform {
namespace {

TEST(Win32Shell, ShortcutRoundTrip) {
  test::TempFolder tmp;
  Win32Shell shell;
  // The arguments keep their surrounding quotes, and the icon index is 2, which the round trip
  // must preserve.
  Shortcut link{u"C:\\windows\\notepad.exe", u"\"C:\\Aufgaben\\Täglich.zvt\"", u"C:\\windows",
                u"Zentrova Sicherung", u"C:\\windows\\notepad.exe", 2};
  ASSERT_TRUE(shell.SaveShortcut(link, tmp / u"Sicherung.lnk"));
  auto back = shell.LoadShortcut(tmp / u"Sicherung.lnk");
  ASSERT_TRUE(back.has_value());
  // The target may come back with "Windows" capitalized, so both spellings pass.
  EXPECT_TRUE(back->target == link.target || back->target == u"C:\\Windows\\notepad.exe")
      << test::PrintToString(back->target);
  EXPECT_EQ(back->arguments, link.arguments);
  EXPECT_EQ(back->workingFolder, link.workingFolder);
  EXPECT_EQ(back->description, link.description);
  EXPECT_EQ(back->iconIndex, 2);
  // A missing .lnk file gives no shortcut rather than an empty one.
  EXPECT_FALSE(shell.LoadShortcut(tmp / u"missing.lnk").has_value());
}

TEST(Win32Shell, RecycleBinTakesTheFileAway) {
  test::TempFolder tmp;
  Win32FileSystem fs;
  Win32Shell shell;
  fs.WriteAll(tmp / u"old.zentrova", "x");
  // After the call the file is gone from its folder.
  EXPECT_TRUE(shell.DeleteToRecycleBin(tmp / u"old.zentrova"));
  EXPECT_FALSE(fs.FileExists(tmp / u"old.zentrova"));
}

}  // namespace
}  // namespace zn::platform
