/*
 * Tests RunBackupCommand against a fake platform. The fixture can register and start a fake
 * Outlook and runs the command with callbacks that write their names into log_. Each test checks
 * the order of those steps along with the prompts and settings the command leaves behind.
 */
#include "app/BackupCommand.h"

#include <gtest/gtest.h>

#include "OutlookFakes.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "outlook/ChosenVersion.h"
#include "outlook/InstallationProbes.h"
#include "support/FakePlatform.h"
#include "text/Case.h"

namespace zn::app {
namespace {

constexpr char16_t kOutlookExe[] = u"C:\\Program Files\\Microsoft Office\\root\\Office16\\OUTLOOK.EXE";

class BackupCommandTest : public ::testing::Test {
 protected:
  // The chosen Outlook version is shared state outside the fixture, so it is cleared before every
  // test.
  void SetUp() override { outlook::ChosenOutlookVersion().clear(); }
  void InstallOutlook() {
    // An install is found through the first probe key, a file at the path and a major version
    // keyed by the upper-case path.
    registry_.WriteString(foundation::kRootLocalMachine, outlook::ProbeKey(1), u"", kOutlookExe);
    fake_.files.AddFile(kOutlookExe, "MZ");
    fake_.versions.majors[text::Upper(kOutlookExe)] = 16;
  }
  void RunOutlook(bool refusesToEnd = false) {
    test::FakeProcessControl::Process process;
    process.program = kOutlookExe;
    process.windowClass = u"rctrl_renwnd32";
    // One flag sets both, so the fake process neither closes on request nor can be ended.
    process.refusesClose = process.unkillable = refusesToEnd;
    fake_.processControl.Add(process);
  }
  void Run() {
    BackupCommandContext context{fake_.platform, chooser_, view_, state_, installs_, outlookInstalled_};
    // The first callback reports whether a wizard is open; each of the others appends its own
    // token to log_, so a test compares the whole sequence of steps as one string.
    RunBackupCommand(
        context, {[this] { return wizardOpen_; }, [this] { log_ += u"timer-off;"; },
                  [this] { log_ += u"hide;"; }, [this] { log_ += u"show;"; }, [this] { log_ += u"enable;"; },
                  [this] { log_ += u"close;"; }, [this](const auto&) { log_ += u"wizard;"; }});
  }

  test::FakePlatform fake_;
  foundation::RegistryHelpers registry_{fake_.registry, fake_.system};
  foundation::SettingsStore settings_{fake_.platform};
  test::ScriptedChooser chooser_;
  test::RecordingView view_;
  outlook::RunControlState state_;
  std::vector<outlook::TOutlookInstall> installs_;
  // Starts true; the command writes the result of its Outlook check here, which is why the test
  // without Outlook expects false.
  bool outlookInstalled_ = true;
  bool wizardOpen_ = false;
  std::u16string log_;
};

TEST_F(BackupCommandTest, NothingWhileAWizardIsOpen) {
  wizardOpen_ = true;
  Run();
  EXPECT_EQ(log_, u"");
}

TEST_F(BackupCommandTest, WithoutOutlookTheWizardStillRuns) {
  Run();
  EXPECT_FALSE(outlookInstalled_);
  EXPECT_EQ(log_, u"timer-off;hide;wizard;show;");
  log_.clear();
  state_.scheduledRun = true;  // a scheduled backup of browsers and files alone still ends
  Run();
  EXPECT_EQ(log_, u"timer-off;hide;wizard;close;");
}

TEST_F(BackupCommandTest, RunningOutlookWithoutAutoCloseStopsBeforeTheWizard) {
  InstallOutlook();
  RunOutlook();
  Run();
  // The run stops right after switching the timer off, and the single prompt names Outlook.
  EXPECT_EQ(log_, u"timer-off;");
  ASSERT_EQ(fake_.prompter.shown().size(), 1u);
  EXPECT_NE(fake_.prompter.shown()[0].text.find(u"Microsoft® Outlook"), std::u16string::npos);
}

TEST_F(BackupCommandTest, OutlookThatWillNotEndStopsTheCommandAfterSixAttempts) {
  InstallOutlook();
  RunOutlook(true);
  settings_.WriteSettingBool(foundation::keys::kAutoClose, true);
  Run();
  EXPECT_EQ(log_, u"timer-off;");
  // Six close messages reach the process before the command gives up.
  EXPECT_EQ(fake_.processControl.closeMessages, 6);
  ASSERT_EQ(fake_.prompter.shown().size(), 2u);
  EXPECT_EQ(
      fake_.prompter.shown()[0].text,
      u"Nach mehrmaligen Fehlversuchen muss festgestellt werden, dass sich MS Outlook nicht automatisch "
      u"schließen lässt.");
}

TEST_F(BackupCommandTest, EndsTheProgramAfterAnUnattendedRunOrWithStopProgram) {
  InstallOutlook();
  Run();
  EXPECT_EQ(log_, u"timer-off;hide;wizard;enable;show;");
  log_.clear();
  state_.scheduledRun = true;
  Run();
  EXPECT_EQ(log_, u"timer-off;hide;wizard;enable;close;");
  log_.clear();
  state_.scheduledRun = false;
  settings_.WriteSettingBool(foundation::keys::kStopProgram, true);
  Run();
  EXPECT_EQ(log_, u"timer-off;hide;wizard;enable;close;");
}

// The live-copy mode stays on while the service is installed, whatever arguments its registered
// command line carries; without the service it is switched off.
TEST_F(BackupCommandTest, LiveCopyModeFollowsTheInstalledServiceWhateverItsArguments) {
  InstallOutlook();
  constexpr char16_t kService[] = u"C:\\Program Files\\LVC\\LVCService.exe";
  fake_.files.AddFile(kService, "MZ");
  const std::u16string serviceKey = u"SYSTEM\\CurrentControlSet\\Services\\LVCService";
  // Three command line forms: a quoted path with an argument, a bare path with arguments, and the
  // path alone.
  for (const std::u16string& imagePath :
       {u"\"" + std::u16string(kService) + u"\" /service", std::u16string(kService) + u" -start auto",
        std::u16string(kService)}) {
    registry_.WriteString(foundation::kRootLocalMachine, serviceKey, u"ImagePath", imagePath);
    // Switched on before each run, so the check sees whether the command keeps it on.
    settings_.WriteSettingBool(foundation::keys::kNoOutlookControl, true);
    Run();
    EXPECT_TRUE(settings_.ReadSettingBool(foundation::keys::kNoOutlookControl))
        << std::string(imagePath.begin(), imagePath.end());
  }
  // The service entry stays in the registry, but without its program the mode goes off.
  fake_.files.RemoveFile(kService);
  Run();
  EXPECT_FALSE(settings_.ReadSettingBool(foundation::keys::kNoOutlookControl)) << "no program, no service";
  EXPECT_TRUE(fake_.prompter.shown().empty());
}

}  // namespace
}  // namespace zn::app
