// The foundation over the real Windows services, under a German Windows 10 (Wine).
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>

#include "foundation/DateFormat.h"
#include "foundation/FileProbes.h"
#include "foundation/MessageBox.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "foundation/ShortcutFile.h"
#include "foundation/SizeFormat.h"
#include "foundation/WindowsVersion.h"
#include "foundation/WorkingFolders.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Wide.h"
#include "support/Printing.h"
#include "support/RegistrySandbox.h"
#include "support/TempFolder.h"

namespace zn::foundation {
namespace {

// Members are initialised in declaration order: platform_ is bound from adapters_, and settings_
// uses platform_, so this order must be kept. The sandbox and the temporary folder hold what the
// tests write to the registry and to disk.
class Win32Foundation : public testing::Test {
 protected:
  test::RegistrySandbox sandbox_;
  test::TempFolder tmp_;
  platform::Win32Adapters adapters_;
  platform::Platform platform_ = adapters_.Bind();
  SettingsStore settings_{platform_};
};

// Without a file argument, settings go to the registry; an integer reads back as its decimal text.
TEST_F(Win32Foundation, SettingsRoundTripThroughRegistryAndPrefsFile) {
  EXPECT_TRUE(settings_.WriteSettingString(keys::kBakFolder, u"D:\\Sicherung Ä"));
  EXPECT_TRUE(settings_.WriteSettingInteger(keys::kCompression, 7));
  EXPECT_EQ(settings_.ReadSettingString(keys::kBakFolder), u"D:\\Sicherung Ä");
  EXPECT_EQ(settings_.ReadSettingString(keys::kCompression), u"7");

  std::u16string prefs = tmp_ / u"Einstellungen.prefs";
  EXPECT_TRUE(settings_.WriteSettingString(keys::kBakFolder, u"D:\\Sicherung Ä", prefs));
  EXPECT_TRUE(settings_.WriteSettingBool(keys::kTestBackup, true, prefs));
  // With a prefs file, values go to section [ZNPrefs] in the ANSI code page with CRLF lines: Ä is
  // the single byte C4, and true is stored as 1.
  EXPECT_EQ(tmp_.Read(u"Einstellungen.prefs"), "[ZNPrefs]\r\nbakFolder=D:\\Sicherung \xC4\r\ntestBackup=1\r\n");
  // Windows' own profile reader sees the same values.
  wchar_t buffer[100];
  GetPrivateProfileStringW(L"ZNPrefs", L"bakFolder", L"", buffer, 100, platform::Wide(prefs).c_str());
  EXPECT_EQ(platform::Narrow16(buffer), u"D:\\Sicherung Ä");
  EXPECT_TRUE(settings_.ReadSettingBool(keys::kTestBackup, prefs));

  // A value the code page cannot hold makes the store switch to a UTF-16 file. The profile API
  // still reads it, and the earlier value survives the switch.
  EXPECT_TRUE(settings_.WriteSettingString(keys::kEmail, u"Олег@example.ru", prefs));
  GetPrivateProfileStringW(L"ZNPrefs", L"Email", L"", buffer, 100, platform::Wide(prefs).c_str());
  EXPECT_EQ(platform::Narrow16(buffer), u"Олег@example.ru") << "a UTF-16 file for text beyond the code page";
  EXPECT_EQ(settings_.ReadSettingString(keys::kBakFolder, prefs), u"D:\\Sicherung Ä");
}

TEST_F(Win32Foundation, GermanNumbersAndTheRunningWindows) {
  // 1536 bytes are 1.5 KB; with the German decimal comma and two decimals this reads "1,50 KB".
  EXPECT_EQ(FormatSize(1536, platform_.locale.DecimalSeparator()), u"1,50 KB");
  std::u16string stamp = FormatFileTime(platform_.locale, 133801263100000000ull);
  EXPECT_EQ(stamp.size(), 20u) << test::PrintToString(stamp);
  // Only the length and the day-first order, with a comma after the year, are checked; day and
  // time stay free, so the time zone cannot break the test.
  EXPECT_EQ(stamp.substr(2, 9), u".12.2024,") << test::PrintToString(stamp);
  EXPECT_EQ(WindowsVersionCode(platform_.system.Version(), platform_.prompter), 11);
}

TEST_F(Win32Foundation, FoldersDrivesAndProbes) {
  SetEnvironmentVariableW(L"ZNTEST_BASE", platform::Wide(tmp_.path()).c_str());
  // The variable was set in the real process environment just above, so expansion here goes
  // through the platform's real environment lookup.
  settings_.WriteSettingString(keys::kBakFolder, u"%ZNTEST_BASE%Sicherungen");
  WorkingFolders folders(platform_, settings_);
  std::u16string backup = folders.BackupFolder(true);
  EXPECT_EQ(backup, tmp_ / u"Sicherungen\\");
  EXPECT_TRUE(platform_.files.FolderExists(backup));
  // BackupFolder also makes the folder the process's current folder; _wgetcwd reports it without
  // the trailing backslash.
  EXPECT_EQ(platform::Narrow16(_wgetcwd(nullptr, 0)) + u"\\", backup);

  // DriveAvailable accepts a bare drive letter as well as a full folder path.
  EXPECT_TRUE(DriveAvailable(platform_, u"C:"));
  EXPECT_FALSE(DriveAvailable(platform_, u"Q:"));
  EXPECT_TRUE(DriveAvailable(platform_, tmp_.path()));

  EXPECT_TRUE(FolderWritable(platform_, tmp_.path()));
  EXPECT_TRUE(platform_.files.HasAccess(tmp_.path(), platform::kGenericWrite));
  tmp_.Write(u"offen.pst", "x");
  // The handle is opened with read sharing only, so FileInUse reports the file busy until
  // CloseHandle and free afterwards.
  HANDLE h = CreateFileW(platform::Wide(tmp_ / u"offen.pst").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  EXPECT_TRUE(FileInUse(platform_.files, tmp_ / u"offen.pst"));
  CloseHandle(h);
  EXPECT_FALSE(FileInUse(platform_.files, tmp_ / u"offen.pst"));
}

TEST_F(Win32Foundation, ShortcutWithQuotedTaskFile) {
  ShortcutRequest request{u"C:\\windows\\notepad.exe", u"C:\\Aufgaben\\Wöchentlich.zvt", u"C:\\windows", 0,
                          u"notepad.exe", tmp_.path(), u"Zentrova Sicherung", u"Wöchentlich"};
  // The link is named after the last request field and placed in the given folder. Its argument is
  // quoted although the task path has no space, and its icon comes from the first field.
  std::u16string path = CreateShortcut(platform_.shell, request);
  EXPECT_EQ(path, tmp_ / u"Wöchentlich.lnk");
  auto link = platform_.shell.LoadShortcut(path);
  ASSERT_TRUE(link.has_value());
  EXPECT_EQ(link->arguments, u"\"C:\\Aufgaben\\Wöchentlich.zvt\"");
  EXPECT_EQ(link->iconFile, u"C:\\windows\\notepad.exe");
}

// Reads the message box that appears on another thread and presses one of its buttons.
struct BoxSeen {
  std::u16string caption, text;
  std::vector<std::u16string> buttons;
};

// Polls up to 500 times, 20 ms apart (about 10 s), for a top-level window of the standard dialog
// class. It reads the caption, every Button child's text and the last non-empty Static text, then
// answers with the given button. If no box appears, it returns an empty BoxSeen.
BoxSeen AnswerNextBox(int buttonToPress) {
  BoxSeen seen;
  for (int i = 0; i < 500; ++i) {
    HWND box = FindWindowW(L"#32770", nullptr);
    if (!box) {
      Sleep(20);
      continue;
    }
    wchar_t buffer[512];
    GetWindowTextW(box, buffer, 512);
    seen.caption = platform::Narrow16(buffer);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      GetClassNameW(child, buffer, 512);
      std::wstring cls = buffer;
      GetWindowTextW(child, buffer, 512);
      if (_wcsicmp(cls.c_str(), L"Button") == 0) seen.buttons.push_back(platform::Narrow16(buffer));
      // Static children with empty text, such as the icon, are skipped, so the message text is not
      // overwritten by them.
      if (_wcsicmp(cls.c_str(), L"Static") == 0 && buffer[0]) seen.text = platform::Narrow16(buffer);
    }
    // The WM_COMMAND is queued with the button id as the box's result, and the helper returns
    // without waiting for the box to close.
    PostMessageW(box, WM_COMMAND, buttonToPress, 0);
    return seen;
  }
  return seen;
}

TEST_F(Win32Foundation, RealMessageBoxShowsGermanButtonsAndReturnsTheAnswer) {
  BoxSeen seen;
  // The helper thread starts first because ShowMessageBox blocks this thread until a button is
  // pressed; join() comes before reading seen, which the other thread writes.
  std::thread answer([&] { seen = AnswerNextBox(IDNO); });
  int result = ShowMessageBox(platform_.prompter, u"Outlook schließen?", u"", kMsgWarning, kBtnYesNo);
  answer.join();
  EXPECT_EQ(result, IDNO);
  // With an empty caption, the warning kind supplies the system's German caption, and the buttons
  // carry German labels with accelerators.
  EXPECT_EQ(seen.caption, u"Warnung");
  EXPECT_EQ(seen.text, u"Outlook schließen?");
  EXPECT_EQ(seen.buttons, (std::vector<std::u16string>{u"&Ja", u"&Nein"}));

  std::thread retry([&] { seen = AnswerNextBox(IDRETRY); });
  result = ShowMessageBox(platform_.prompter, u"Datei gesperrt", kProductName, kMsgError, kBtnRetryCancel);
  retry.join();
  EXPECT_EQ(result, IDRETRY);
  EXPECT_EQ(seen.caption, u"Zentrova");
  EXPECT_EQ(seen.buttons.size(), 2u);
}

}  // namespace
}  // namespace zn::foundation
