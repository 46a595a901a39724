// zentrova.exe started with a task file, as a scheduled task starts it: the backup runs without a
// question and the program ends by itself. The program reads the real registry of the prefix, so
// the Outlook fixture is written there, over keys set aside for the test, and removed afterwards.
#include <gtest/gtest.h>

#include "Win32Fixtures.h"
#include "automation/TaskFile.h"
#include "foundation/IniFileBytes.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/SettingsStore.h"
#include "outlook/InstallationProbes.h"
#include "outlook/OfficeKeys.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32System.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace zn::app {
namespace {

class UnattendedStart : public testing::Test {
 protected:
  void SetUp() override {
    tmp_.Write(u"Büro.pst", std::string(100000, 'p'));
    test::InstallOutlookWithProfile(registry_, system_, {{tmp_ / u"Büro.pst", u"Persönliche Ordner"}});
  }
  // What the program reads: the Outlook installation, the profile and the program's settings.
  test::RealKeysSetAside keys_{{{foundation::kRootLocalMachine, outlook::ProbeKey(1)},
                                {foundation::kRootLocalMachine, u"Software\\Microsoft\\Office\\16.0"},
                                {foundation::kRootCurrentUser, u"Software\\Microsoft\\Office\\16.0"},
                                {foundation::kRootCurrentUser, foundation::kVendorKey}}};
  platform::Win32Registry registry_;
  platform::Win32System system_;
  test::TempFolder tmp_;
};

TEST_F(UnattendedStart, TaskFileOnTheCommandLineBacksUpAndEndsTheProgram) {
  automation::TaskFile task;
  task.profileName = u"Büro";
  task.allDataFiles = true;
  task.savePath = tmp_ / u"Sicherungen\\";
  task.testBackup = true;
  ASSERT_EQ(automation::WriteTaskFile(platform::Win32Platform(), tmp_ / u"Büro.zvt", task), 0u);

  const test::ChildResult run = test::RunChild(
      test::Quoted(test::BuiltProgram(u"src\\app\\zentrova.exe")) + u" " + test::Quoted(tmp_ / u"Büro.zvt"),
      {}, 180000);
  EXPECT_EQ(run.exitCode, 0) << "the program did not end by itself";
  EXPECT_EQ(platform::Win32Platform().files.List(tmp_ / u"Sicherungen", u"*.zentrova").size(), 1u);
  std::string history;
  ASSERT_EQ(platform::Win32Platform().files.ReadAll(tmp_ / u"Sicherungen\\Zentrova.log", history), 0u);
  EXPECT_NE(history.find("Status   : OK"), std::string::npos) << history;
}

}  // namespace
}  // namespace zn::app
