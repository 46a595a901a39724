#include "app/SwapUpdater.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"
#include "support/FakeShellLauncher.h"

namespace zn::app {
namespace {

constexpr char16_t kFolder[] = u"C:\\Program Files\\Zentrova\\";
constexpr char16_t kUpdater[] = u"C:\\Program Files\\Zentrova\\Updater.exe";
constexpr char16_t kNewCopy[] = u"C:\\Program Files\\Zentrova\\Updater.ex_";

class SwapUpdaterTest : public ::testing::Test {
 protected:
  SwapUpdaterTest() {
    fake_.files.AddFolder(kFolder);
    fake_.system.commandLine = u"\"C:\\Program Files\\Zentrova\\zentrova.exe\" \"C:\\t.zvt\" /FULLREPORT";
  }
  bool Run() { return SwapUpdater({fake_.files, fake_.processControl, fake_.system, launcher_}, kFolder); }
  test::ShellLaunch Restart(std::u16string verb) const {
    return {verb, fake_.system.programPath, u"\"C:\\t.zvt\" /FULLREPORT", 1};
  }

  test::FakePlatform fake_;
  test::FakeShellLauncher launcher_;
};

TEST_F(SwapUpdaterTest, WithoutNewCopyStartsNormally) {
  fake_.files.AddFile(kUpdater, "old");
  EXPECT_FALSE(Run());
  EXPECT_TRUE(launcher_.launches.empty());
  EXPECT_EQ(fake_.files.Content(kUpdater), "old");
}

TEST_F(SwapUpdaterTest, NewCopyAloneIsRenamedAndProgramRestartedWithItsArguments) {
  fake_.files.AddFile(kNewCopy, "new");
  EXPECT_TRUE(Run());
  EXPECT_EQ(fake_.files.Content(kUpdater), "new");
  EXPECT_FALSE(fake_.files.FileExists(kNewCopy));
  EXPECT_EQ(launcher_.launches, std::vector{Restart(u"open")});
}

TEST_F(SwapUpdaterTest, FailedRestartContinuesTheStart) {
  fake_.files.AddFile(kNewCopy, "new");
  launcher_.result = 5;
  EXPECT_FALSE(Run());
  EXPECT_EQ(fake_.files.Content(kUpdater), "new");
}

TEST_F(SwapUpdaterTest, ReplacesOldUpdater) {
  struct Case {
    bool admin;
    bool restarted;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.admin);
    test::FakePlatform fake;
    test::FakeShellLauncher launcher;
    fake.system.admin = c.admin;
    fake.files.AddFile(kUpdater, "old");
    fake.files.AddFile(kNewCopy, "new");
    EXPECT_EQ(SwapUpdater({fake.files, fake.processControl, fake.system, launcher}, kFolder), c.restarted);
    EXPECT_EQ(fake.files.Content(kUpdater), "new");
    EXPECT_EQ(launcher.launches.size(), c.restarted ? 1u : 0u);
  }
}

TEST_F(SwapUpdaterTest, LockedUpdaterWithoutAdminRightsRestartsElevated) {
  fake_.system.admin = false;
  fake_.files.AddFile(kUpdater, "old");
  fake_.files.AddFile(kNewCopy, "new");
  fake_.files.HoldOpen(kUpdater);
  EXPECT_TRUE(Run());
  EXPECT_EQ(launcher_.launches, std::vector{Restart(u"runas")});
}

TEST_F(SwapUpdaterTest, LockedUpdaterWithAdminRightsKeepsBothFiles) {
  fake_.files.AddFile(kUpdater, "old");
  fake_.files.AddFile(kNewCopy, "new");
  fake_.files.HoldOpen(kUpdater);
  EXPECT_FALSE(Run());
  EXPECT_TRUE(launcher_.launches.empty());
  EXPECT_EQ(fake_.files.Content(kUpdater), "old");
  EXPECT_TRUE(fake_.files.FileExists(kNewCopy));
}

TEST_F(SwapUpdaterTest, WaitsAtMostFiveSecondsForARunningUpdater) {
  fake_.processControl.AddProgram(u"C:\\Program Files\\Zentrova\\Updater.exe");
  EXPECT_FALSE(Run());
  uint32_t waited = 0;
  for (uint32_t ms : fake_.processControl.waitedMs) waited += ms;
  EXPECT_EQ(waited, 5000u);
}

}  // namespace
}  // namespace zn::app
