// setup.exe itself, started as its own process: as SETUP.EXE without a script it says so and
// ends without a wizard; under another name it shows the uninstaller's window.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "setup/Messages.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace zn::setup {
namespace {

const wchar_t* Wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

std::u16string TextOf(HWND window) {
  wchar_t text[1024] = {};
  GetWindowTextW(window, text, 1024);
  return std::u16string(reinterpret_cast<const char16_t*>(text));
}

// The program's first shown top-level window, waited for up to ten seconds.
HWND ShownWindow(DWORD processId) {
  struct Search {
    DWORD processId;
    HWND found;
  } search{processId, nullptr};
  for (int tries = 0; tries < 200 && !search.found; ++tries) {
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          DWORD owner = 0;
          GetWindowThreadProcessId(window, &owner);
          if (owner != s->processId || !IsWindowVisible(window)) return TRUE;
          s->found = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (!search.found) Sleep(50);
  }
  return search.found;
}

HWND ChildWithText(HWND window, const std::u16string& text) {
  struct Search {
    const std::u16string* text;
    HWND found;
  } search{&text, nullptr};
  EnumChildWindows(
      window,
      [](HWND child, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        if (TextOf(child) != *s->text) return TRUE;
        s->found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

class SetupExe : public ::testing::Test {
 protected:
  // Starts a copy of setup.exe named name in the temporary folder.
  void Start(const std::u16string& name) {
    std::u16string copy = temp_ / name;
    ASSERT_TRUE(CopyFileW(Wide(zn::test::BuiltProgram(u"src/setup/program/setup.exe")), Wide(copy), FALSE));
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    std::u16string command = u"\"" + copy + u"\"";
    ASSERT_TRUE(CreateProcessW(nullptr, const_cast<wchar_t*>(Wide(command)), nullptr, nullptr, FALSE, 0,
                               nullptr, Wide(temp_.path()), &startup, &process_));
  }
  // The exit code once the program has ended, -1 when it does not end within ten seconds.
  int Ended() {
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
      TerminateProcess(process_.hProcess, 99);
      return -1;
    }
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<int>(code);
  }
  void TearDown() override {
    if (!process_.hProcess) return;
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 99);
    WaitForSingleObject(process_.hProcess, 5000);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }

  zn::test::TempFolder temp_;
  PROCESS_INFORMATION process_{};
};

TEST_F(SetupExe, AsSetupWithoutScriptItSaysSoAndEnds) {
  Start(u"setup.exe");
  HWND box = ShownWindow(process_.dwProcessId);
  ASSERT_TRUE(box);
  // A test user without administrator rights is warned first.
  if (ChildWithText(box, kMsgNotAdministrator)) {
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    Sleep(200);
    box = ShownWindow(process_.dwProcessId);
    ASSERT_TRUE(box);
  }
  EXPECT_TRUE(ChildWithText(box, kMsgScriptMissing)) << "the message of the missing Setup.in";
  EXPECT_FALSE(ChildWithText(box, u"&Weiter >")) << "no wizard";
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(Ended(), 0);
}

TEST_F(SetupExe, UnderAnotherNameItIsTheUninstaller) {
  Start(u"entfernen.exe");
  HWND window = ShownWindow(process_.dwProcessId);
  ASSERT_TRUE(window);
  EXPECT_EQ(TextOf(window), u"Setup");
  EXPECT_TRUE(ChildWithText(window, u"Deinstallation durchführen"));
  HWND cancel = ChildWithText(window, u"Abbrechen");
  ASSERT_TRUE(cancel);
  PostMessageW(cancel, BM_CLICK, 0, 0);
  EXPECT_EQ(Ended(), 0);
}

}  // namespace
}  // namespace zn::setup
