// Closing, ending and starting the OUTLOOK.EXE and SyncService.exe stand-ins under Wine.
#include <gtest/gtest.h>

#include <windows.h>

#include "OutlookFakes.h"
#include "Win32Fixtures.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/SettingsStore.h"
#include "outlook/ChosenVersion.h"
#include "outlook/OutlookControl.h"
#include "outlook/ProcessPrimitives.h"
#include "outlook/SyncPrograms.h"
#include "platform/win32/Win32Platform.h"
#include "support/RegistrySandbox.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace zn::outlook {
namespace {

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class Win32Control : public testing::Test {
 protected:
  void SetUp() override {
    ChosenOutlookVersion() = u"16";
    ASSERT_FALSE(IsProcessRunning(control_, u"OUTLOOK.EXE")) << "a stand-in of an earlier test still runs";
  }
  void TearDown() override {
    KillProcessByName(control_, u"OUTLOOK.EXE");
    KillProcessByName(control_, kSyncingNetProcess);
    KillProcessByName(control_, kSimpleSynProcess);
  }
  void StartOutlook(const std::u16string& arguments) {
    ASSERT_GE(platform_.processes.Run(test::Quoted(test::OutlookDouble(16)) + u" " + arguments,
                                      platform::kSwShowNormal, false, nullptr),
              0);
    ASSERT_TRUE(test::WaitFor([&] { return control_.FindWindowOfClass(kOutlookWindowClass) != 0; }));
  }
  // The stand-in of a synchronisation program, copied to path; its settings in path's .ini.
  void InstallSyncDouble(const std::u16string& path, const std::string& ini = "") {
    platform_.files.MakeFolders(path.substr(0, path.find_last_of(u'\\')));
    ASSERT_TRUE(platform_.files.CopyTo(test::SyncServiceDouble(), path, true));
    if (!ini.empty())
      platform_.files.WriteAll(path.substr(0, path.size() - 4) + u".ini", "[Double]\r\n" + ini);
  }
  std::string Log(const std::u16string& path) {
    std::string bytes;
    platform_.files.ReadAll(path, bytes);
    return bytes;
  }

  test::RegistrySandbox sandbox_;
  test::TempFolder tmp_;
  platform::Win32Adapters adapters_;
  test::ScriptedPrompter prompter_;
  // Message boxes answered by a script: a real one would wait for a user forever.
  platform::Platform platform_ = platform::Overridden(adapters_.Bind(), {.prompter = &prompter_});
  platform::ProcessControl& control_ = platform_.processControl;
  foundation::SettingsStore settings_{platform_};
  foundation::RegistryHelpers reg_{platform_.registry, platform_.system};
  test::RecordingView view_;
  RunControlState state_;
  ControlTimings fast_{1500, 4000, 500};
};

TEST_F(Win32Control, ClosesOutlookPolitely) {
  StartOutlook(u"/log:\"" + tmp_ / u"outlook.log" + u"\"");
  settings_.WriteSettingBool(u"ZNautoClose", true);
  EXPECT_FALSE(OutlookControl(platform_, view_, state_).CloseOutlookForRun());
  EXPECT_TRUE(state_.OutlookAutoClosed);
  EXPECT_TRUE(test::WaitFor([&] { return !IsProcessRunning(control_, u"outlook.exe"); }));
  std::string log = Log(tmp_ / u"outlook.log");
  EXPECT_EQ(Count(log, "WM_CLOSE"), 1u) << log;
  EXPECT_EQ(Count(log, "END"), 1u) << log;
}

TEST_F(Win32Control, EndsAnOutlookThatRefusesToClose) {
  StartOutlook(u"/refuse /log:\"" + tmp_ / u"outlook.log" + u"\"");
  settings_.WriteSettingBool(u"ZNautoClose", true);
  EXPECT_FALSE(OutlookControl(platform_, view_, state_, fast_).CloseOutlookForRun());
  EXPECT_FALSE(IsProcessRunning(control_, u"outlook.exe"));
  std::string log = Log(tmp_ / u"outlook.log");
  EXPECT_EQ(Count(log, "WM_CLOSE"), 4u) << "three polite attempts, the fourth ends it: " << log;
  EXPECT_EQ(Count(log, "END"), 0u) << log;
  EXPECT_EQ(view_.events.back(), u"close");
}

TEST_F(Win32Control, StartsTheChosenOutlookAgain) {
  settings_.WriteSettingBool(u"ZNautoStart", true);
  std::vector<TOutlookInstall> installs(11);
  installs[0] = {16, 1, u"Outlook ab 2016", u"Outlook ab 2016 (64 Bit)", test::OutlookDouble(16)};
  OutlookControl(platform_, view_, state_).StartOutlookProgram(installs);
  EXPECT_TRUE(state_.bOutlookStarted);
  EXPECT_TRUE(test::WaitFor([&] { return control_.FindWindowOfClass(kOutlookWindowClass) != 0; }));
  EXPECT_TRUE(KillProcessByName(control_, u"outlook.exe"));
  EXPECT_TRUE(test::WaitFor([&] { return !IsProcessRunning(control_, u"OUTLOOK.EXE"); }));
}

TEST_F(Win32Control, StopsAndRestartsSyncingNet) {
  std::u16string program = tmp_ / u"SYNCING.NET\\bin\\SyncService.exe";
  InstallSyncDouble(program, "CloseDelayMs=1200\r\n");
  reg_.WriteString(foundation::kRootCurrentUser, u"Software\\ASBYTE\\SYNCING.NET", u"apppath",
                   tmp_ / u"SYNCING.NET");
  SyncPrograms sync(platform_, view_, state_);

  EXPECT_FALSE(sync.CheckSyncingNet(true, false));
  ASSERT_TRUE(test::WaitFor([&] { return IsProcessRunning(control_, kSyncingNetProcess); }));
  sync.StopSyncPrograms();
  EXPECT_FALSE(IsProcessRunning(control_, kSyncingNetProcess));
  EXPECT_EQ(state_.stoppedSyncProgram, kSyncingNet);
  EXPECT_FALSE(view_.secondsShown.empty()) << "the countdown ran while it ended slowly";
  EXPECT_TRUE(prompter_.shown().empty());

  sync.RestartStoppedSyncProgram();
  EXPECT_TRUE(test::WaitFor([&] { return IsProcessRunning(control_, kSyncingNetProcess); }));
  std::u16string log = tmp_ / u"SYNCING.NET\\bin\\SyncService.log";
  // Started silently twice and told to close once (the starts may log in any order).
  EXPECT_TRUE(test::WaitFor([&] { return Count(Log(log), "/silent") == 2; })) << Log(log);
  EXPECT_EQ(Count(Log(log), "/close"), 1u) << Log(log);
}

TEST_F(Win32Control, ReportsASimpleSynThatDoesNotEnd) {
  std::u16string program = tmp_ / u"SimpleSYN\\CBN.SimpleSYN.NET.exe";
  InstallSyncDouble(program, "IgnoreClose=1\r\n");
  reg_.WriteString(foundation::kRootLocalMachine, u"SOFTWARE\\creativbox.net\\SimpleSYN", u"Path", program);
  SyncPrograms sync(platform_, view_, state_, fast_);
  EXPECT_FALSE(sync.CheckSimpleSyn(true, false));
  ASSERT_TRUE(test::WaitFor([&] { return IsProcessRunning(control_, kSimpleSynProcess); }));

  EXPECT_TRUE(sync.CheckSimpleSyn(false, true));
  EXPECT_EQ(state_.stoppedSyncProgram, kSimpleSyn);
  ASSERT_EQ(prompter_.shown().size(), 1u);
  EXPECT_EQ(
      prompter_.shown()[0].text,
      u"Der Service von SimpleSYN ließ sich nicht beenden. Es muss daher davon ausgegangen werden, dass die "
      u"Datensicherung fehlschlagen wird, wenn Sie das Programm nicht von Hand beenden.");
  EXPECT_TRUE(IsProcessRunning(control_, kSimpleSynProcess));
}

}  // namespace
}  // namespace zn::outlook
