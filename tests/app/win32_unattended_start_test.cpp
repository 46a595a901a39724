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

// A task whose archive would not fit on its drive: nobody is there at night to answer the free-space
// dialog, so none is shown. The program ends by itself; the report and the history log say why.
TEST_F(UnattendedStart, TooLittleRoomEndsTheProgramWithReportAndHistory) {
  test::WriteOversizedFile(tmp_ / u"Büro.pst");
  automation::TaskFile task;
  task.profileName = u"Büro";
  task.allDataFiles = true;
  task.savePath = tmp_ / u"Sicherungen\\";
  ASSERT_EQ(automation::WriteTaskFile(platform::Win32Platform(), tmp_ / u"Büro.zvt", task), 0u);

  const test::ChildResult run = test::RunChild(
      test::Quoted(test::BuiltProgram(u"src\\app\\zentrova.exe")) + u" " + test::Quoted(tmp_ / u"Büro.zvt"),
      {}, 180000);
  EXPECT_EQ(run.exitCode, 0) << "the program did not end by itself";
  platform::FileSystem& files = platform::Win32Platform().files;
  EXPECT_TRUE(files.List(tmp_ / u"Sicherungen", u"*.zentrova").empty());
  std::string history;
  ASSERT_EQ(files.ReadAll(tmp_ / u"Sicherungen\\Zentrova.log", history), 0u);
  EXPECT_NE(history.find("Status   : FEHLER"), std::string::npos) << history;
  const auto reports = files.List(tmp_ / u"Sicherungen", u"Büro_*.log");
  ASSERT_EQ(reports.size(), 1u);
  std::string report;
  ASSERT_EQ(files.ReadAll(tmp_ / (u"Sicherungen\\" + reports[0].name), report), 0u);
  const std::u16string text = foundation::DecodeIniFile(report, platform::Win32Platform().codePage).text;
  EXPECT_NE(text.find(u"Es ist nicht genügend Speicherplatz frei, um die Daten in " +
                      (tmp_ / u"Sicherungen\\") + u" abzulegen!"),
            std::u16string::npos);
}

}  // namespace
}  // namespace zn::app
