// The Wine prefix presents itself as a German Windows 10, 64-bit, as the program expects.
#include <gtest/gtest.h>

#include "platform/win32/SystemErrorText.h"
#include "platform/win32/Win32Locale.h"
#include "platform/win32/Win32Processes.h"
#include "platform/win32/Win32ShellFolders.h"
#include "platform/win32/Win32System.h"
#include "support/Printing.h"
#include "text/Case.h"

namespace zn::platform {
namespace {

TEST(Win32System, ThePriorityOfTheProcessCanBeRaisedAndPutBack) {
  Win32System system;
  // The process must start at Normal, so that the last step really puts the original priority
  // back.
  ASSERT_EQ(system.OwnPriority(), ProcessPriority::Normal);
  ASSERT_TRUE(system.SetOwnPriority(ProcessPriority::Idle));
  EXPECT_EQ(system.OwnPriority(), ProcessPriority::Idle);
  ASSERT_TRUE(system.SetOwnPriority(ProcessPriority::Normal));
  EXPECT_EQ(system.OwnPriority(), ProcessPriority::Normal);
}

TEST(Win32System, DescribesTheRunningWindows) {
  Win32System sys;
  OsVersion v = sys.Version();
  // Platform id 2 is the Windows NT family, and the major version must be 10.
  EXPECT_EQ(v.platformId, 2u);
  EXPECT_EQ(v.major, 10u);
  // The test program runs as a 64-bit process.
  EXPECT_FALSE(sys.IsWow64()) << "a 64-bit process is never WOW64";
  EXPECT_FALSE(sys.UserName().empty());
  EXPECT_TRUE(text::EndsWithNoCase(sys.ProgramPath(), u"platform_tests.exe"));
  // %WINDIR% expands to the prefix's "C:\windows", in lower case.
  EXPECT_EQ(sys.ExpandEnvironment(u"%WINDIR%\\x"), std::optional<std::u16string>(u"C:\\windows\\x"));
  EXPECT_EQ(sys.ExpandEnvironment(u"no variables"), std::optional<std::u16string>(u"no variables"));
  // An expansion of 1100 characters does not fit the 1024-character buffer and gives nullopt
  // rather than a cut-off text.
  EXPECT_EQ(sys.ExpandEnvironment(std::u16string(1100, u'a')), std::nullopt) << "longer than the 1024 buffer";
}

// Numbers the system has no text for: Win32 error numbers in decimal, HRESULTs in hexadecimal.
TEST(SystemErrorText, NamesUnknownErrorsByTheirNumber) {
  // Numbers without a system text are named by number: 987654 in decimal.
  EXPECT_EQ(SystemErrorText(987654u), u"Systemfehler 987654");
  // A number of this form appears in hexadecimal, with 0x and upper-case digits.
  EXPECT_EQ(SystemErrorText(0xA0BC1234u), u"Systemfehler 0xA0BC1234");
  // Error 2 has a system text, and in German it mentions "Datei".
  EXPECT_NE(SystemErrorText(2u).find(u"Datei"), std::u16string::npos) << "the system's German text";
}

TEST(Win32Locale, IsGerman) {
  Win32Locale locale;
  // A German locale uses the comma as decimal separator and dots in the short date.
  EXPECT_EQ(locale.DecimalSeparator(), u',');
  EXPECT_NE(locale.ShortDateFormat().find(u'.'), std::u16string::npos);
  // 2024-12-30 02:40 UTC; the zone of the machine moves the hour, not the month.
  auto t = locale.LocalTimeOf(133800000000000000ull);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->year, 2024);
  EXPECT_EQ(t->month, 12);
}

TEST(Win32ShellFolders, GivesFoldersWithoutTrailingBackslash) {
  Win32ShellFolders folders;
  for (auto f : {ShellFolder::Documents, ShellFolder::RoamingAppData, ShellFolder::LocalAppData, ShellFolder::Temp,
                 ShellFolder::Windows}) {
    std::u16string p = folders.Path(f);
    ASSERT_FALSE(p.empty());
    // No folder path ends in a backslash, so callers can append "\name" directly.
    EXPECT_NE(p.back(), u'\\') << test::PrintToString(p);
  }
}

}  // namespace
}  // namespace zn::platform

namespace zn::platform {
namespace {

TEST(Win32Processes, RunWaitsForTheExitCodeOrReturnsAtOnce) {
  Win32Processes processes;
  uint32_t pid = 0;
  // When waiting, Run returns the child's exit code, 3 here, and fills in its process id.
  EXPECT_EQ(processes.Run(u"cmd.exe /c exit 3", kSwHide, true, &pid), 3);
  EXPECT_NE(pid, 0u);
  pid = 0;
  // When not waiting, Run returns 0 at once, though the child will exit with 5; the process id is
  // still set.
  EXPECT_EQ(processes.Run(u"cmd.exe /c exit 5", kSwHide, false, &pid), 0);
  EXPECT_NE(pid, 0u);
  // A program that cannot be started gives -1; the process id pointer may be null.
  EXPECT_EQ(processes.Run(u"C:\\gibt-es-nicht.exe", kSwHide, true, nullptr), -1);
}

}  // namespace
}  // namespace zn::platform
