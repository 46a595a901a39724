// The ports the installer and the uninstaller add, against the real system of the Wine prefix.
#include <gtest/gtest.h>

#include "platform/win32/Win32Libraries.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32RestartDeletion.h"
#include "platform/win32/Win32ShellFolders.h"
#include "platform/win32/Win32System.h"
#include "support/Printing.h"
#include "support/TempFolder.h"
#include "text/Case.h"

namespace zn::platform {
namespace {

constexpr char16_t kSessionManager[] = u"SYSTEM\\CurrentControlSet\\Control\\Session Manager";
constexpr char16_t kPending[] = u"PendingFileRenameOperations";

// True when path lies inside folder, compared case-insensitively with a backslash appended.
// "C:\Program Files (x86)" is therefore not below "C:\Program Files", and a folder is not below
// itself.
bool Below(std::u16string_view path, std::u16string_view folder) {
  return text::StartsWithNoCase(path, std::u16string(folder) + u"\\");
}

// Only the relations between the shell folders are checked, not fixed paths.
TEST(Win32SetupFolders, TheInstallersFoldersLieWhereWindowsKeepsThem) {
  Win32ShellFolders folders;
  std::u16string programFiles = folders.Path(ShellFolder::ProgramFiles);
  std::u16string profile = folders.Path(ShellFolder::Profile);
  EXPECT_TRUE(Below(folders.Path(ShellFolder::CommonFiles), programFiles));
  EXPECT_TRUE(Below(folders.Path(ShellFolder::Programs), folders.Path(ShellFolder::RoamingAppData)));
  EXPECT_TRUE(Below(folders.Path(ShellFolder::RoamingAppData), profile));
  EXPECT_TRUE(Below(folders.Path(ShellFolder::Documents), profile));
  EXPECT_TRUE(Below(folders.Path(ShellFolder::CommonPrograms), folders.Path(ShellFolder::CommonAppData)));
  EXPECT_FALSE(folders.Path(ShellFolder::CommonDesktop).empty());
}

TEST(Win32SetupSystem, TheTokenListsTheAdministrators) {
  Win32System system;
  EXPECT_EQ(system.TokenListsAdministrators(), std::optional<bool>(true))
      << "Wine runs every program as administrator";
}

TEST(Win32SetupRestart, AFileInUseIsNamedForDeletionAtTheRestart) {
  test::TempFolder temp;
  temp.Write(u"alt.exe", "MZ");
  Win32Registry registry;
  auto manager = registry.OpenKey(RegRoot::LocalMachine, kSessionManager, kKeyRead | kKeyWrite);
  ASSERT_NE(manager, nullptr);
  // The value before the test is kept, because the test writes the real registry and must put it
  // back.
  std::optional<RegValue> before = manager->ReadValue(kPending);

  Win32RestartDeletion restart;
  // The file stays in place; it is only listed in PendingFileRenameOperations.
  ASSERT_TRUE(restart.DeleteAtRestart(temp / u"alt.exe"));
  std::optional<RegValue> after = manager->ReadValue(kPending);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->type, kRegMultiSz);
  // REG_MULTI_SZ data read as UTF-16: half the byte count gives the code units. The null
  // separators stay inside the string, so the search below finds the entry among any others.
  std::u16string names(reinterpret_cast<const char16_t*>(after->data.data()), after->data.size() / 2);
  EXPECT_NE(text::FindNoCase(names, u"\\??\\" + (temp / u"alt.exe")), std::u16string::npos)
      << test::PrintToString(names);

  // The earlier value is restored, or removed when there was none, so the pending list is left as
  // it was.
  if (before)
    manager->WriteValue(kPending, *before);
  else
    manager->DeleteValue(kPending);
}

TEST(Win32SetupLibraries, MissingLibrariesAndFunctionsAreNotCalled) {
  Win32Libraries libraries;
  // A DLL that does not exist cannot be loaded, so nothing is called.
  EXPECT_FALSE(libraries.CallServerRegistration(u"C:\\fehlt\\fehlt.dll", true));
  // False asks for the unregistration entry. kernel32 loads but lacks that export, so the call
  // fails.
  EXPECT_FALSE(libraries.CallServerRegistration(u"kernel32.dll", false))
      << "kernel32 has no DllUnregisterServer";
  // A function name the library does not export gives false instead of a call.
  EXPECT_FALSE(libraries.RunCleanupFunction(u"kernel32.dll", u"KeineSolcheFunktion"));
  // A name with a character outside ASCII is not found either.
  EXPECT_FALSE(libraries.RunCleanupFunction(u"kernel32.dll", u"GetTickCountΩ"));
}

}  // namespace
}  // namespace zn::platform
