// Closing and starting Outlook and the synchronisation programs, with the exact messages.
#include <gtest/gtest.h>

#include "OutlookFakes.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/SettingsStore.h"
#include "outlook/ChosenVersion.h"
#include "outlook/OutlookControl.h"
#include "outlook/SyncPrograms.h"
#include "support/FakePlatform.h"

namespace zn::outlook {
namespace {

// Tests how OutlookControl and SyncPrograms close and restart Outlook and the sync programs, down
// to the exact prompt texts, captions and flags. Each test runs against one FakePlatform, whose
// process control, prompter, file store and process starter record what the code did. Settings are
// written through SettingsStore and read back by the code under test. OutlookControl and
// SyncPrograms share the RecordingView and the RunControlState, so a flag set while closing (such
// as OutlookAutoClosed or stoppedSyncProgram) decides what a later start or restart call does. A
// true result from CloseOutlookForRun or CheckSyncingNet goes with the cases where the user must
// act by hand.
constexpr char16_t kCloseOutlook[] =
    u"Beenden Sie bitte das Programm \"Microsoft® Outlook!\",\r\nErst dann können die aktuellen Daten "
    u"gesichert werden!";
// Flag set expected on error prompts; several tests reuse it so all warnings keep the same buttons
// and icon.
constexpr uint32_t kErrorOk = platform::kMbOk | platform::kMbIconExclamation | platform::kMbSetForeground;

// Fixture that wires every object under test to the same fake platform, so prompts, process
// actions and settings land in one set of recorders.
class ControlTest : public testing::Test {
 protected:
  // The start tests depend on this: with version "16" chosen, the Office16 entry of the install
  // list is the one picked.
  void SetUp() override { ChosenOutlookVersion() = u"16"; }
  void Set(const char16_t* key, bool on) { settings_.WriteSettingBool(key, on); }
  // Registers a running Outlook process with the fake. With refuses true it ignores close
  // messages, and with unkillable true termination fails too. The id returned by Add is not used
  // by the tests.
  uint32_t RunOutlook(bool refuses = false, bool unkillable = false) {
    test::FakeProcessControl::Process outlook;
    outlook.program = u"C:\\Program Files\\Microsoft Office\\root\\Office16\\OUTLOOK.EXE";
    outlook.windowClass = u"rctrl_renwnd32";
    outlook.refusesClose = refuses;
    outlook.unkillable = unkillable;
    return control_.Add(outlook);
  }
  // Collects only the texts of the shown prompts, in order, so tests can compare whole message
  // sequences in one check.
  std::vector<std::u16string> Texts() const {
    std::vector<std::u16string> texts;
    for (const auto& m : fake_.prompter.shown()) texts.push_back(m.text);
    return texts;
  }

  test::FakePlatform fake_;
  // References the fake's own process control. It is valid because fake_ is declared above it and
  // so is built first.
  test::FakeProcessControl& control_ = fake_.processControl;
  test::RecordingView view_;
  // Shared run flags. Tests set them directly to put the code into states that a real run would
  // reach only later.
  RunControlState state_;
  foundation::SettingsStore settings_{fake_.platform};
  foundation::RegistryHelpers reg_{fake_.registry, fake_.system};
  // Declared after fake_, view_ and state_, so all three exist when it is built.
  OutlookControl outlook_{fake_.platform, view_, state_};
};

TEST_F(ControlTest, NothingToCloseWhenOutlookIsNotRunningOrStaysOpenOnPurpose) {
  EXPECT_FALSE(outlook_.CloseOutlookForRun());
  RunOutlook();
  Set(u"ZNnoOutlookControl", true);
  // ZNnoOutlookControl leaves a running Outlook open: no close message is sent and false is
  // returned.
  EXPECT_FALSE(outlook_.CloseOutlookForRun());
  EXPECT_EQ(control_.closeMessages, 0);
  // While a schedule is being set up, nothing is closed and no prompt appears, even with Outlook
  // control turned back on.
  state_.settingUpSchedule = true;
  Set(u"ZNnoOutlookControl", false);
  EXPECT_FALSE(outlook_.CloseOutlookForRun());
  EXPECT_TRUE(fake_.prompter.shown().empty());
  EXPECT_FALSE(state_.OutlookAutoClosed);
}

TEST_F(ControlTest, WithoutAutoCloseTheUserIsAskedToCloseOutlook) {
  RunOutlook();
  // Without ZNautoClose the user is told to close Outlook, and true is returned, because the run
  // cannot go on yet.
  EXPECT_TRUE(outlook_.CloseOutlookForRun());
  ASSERT_EQ(fake_.prompter.shown().size(), 1u);
  EXPECT_EQ(fake_.prompter.shown()[0].text, kCloseOutlook);
  EXPECT_EQ(fake_.prompter.shown()[0].caption, u"Zentrova");
  EXPECT_EQ(fake_.prompter.shown()[0].flags, kErrorOk);
  // The recording view only shows "main", so neither the waiting text nor the close sequence is
  // used on this path.
  EXPECT_EQ(view_.events, (std::vector<std::u16string>{u"main"}));
  EXPECT_EQ(control_.closeMessages, 0);
}

TEST_F(ControlTest, AutoCloseWarnsThenClosesPolitely) {
  RunOutlook();
  Set(u"ZNautoClose", true);
  Set(u"ZNAutoCloseWarn", true);
  // With auto-close the call returns false, so the run can go on once Outlook has ended.
  EXPECT_FALSE(outlook_.CloseOutlookForRun());
  EXPECT_EQ(
      Texts(),
      (std::vector<std::u16string>{
          u"Zentrova möchte für die automatisierte Sicherung Outlook beenden.\r\n\r\nSollten Sie gerade "
          u"Elemente in Outlook bearbeiten, dann speichern Sie diese und klicken Sie dann auf OK, um die "
          u"Sicherung zu starten."}));
  // While waiting for Outlook to end, the view shows a waiting text and then closes it.
  EXPECT_EQ(view_.events,
            (std::vector<std::u16string>{u"show:Die Software wartet darauf,\r\ndass sich das Programm "
                                         u"Outlook\r\nkomplett geschlossen hat...",
                                         u"close"}));
  EXPECT_EQ(control_.closeMessages, 1);
  EXPECT_EQ(control_.terminations, 0);
  // The flag records that the program itself closed Outlook. StartOutlookProgram needs it before
  // it starts Outlook again.
  EXPECT_TRUE(state_.OutlookAutoClosed);
}

TEST_F(ControlTest, ARefusingOutlookIsEndedOnTheFourthAttempt) {
  RunOutlook(true);
  Set(u"ZNautoClose", true);
  EXPECT_FALSE(outlook_.CloseOutlookForRun());
  // Four close messages and one termination: the outlook that ignores closing is ended by force on
  // the fourth round, with a 20000 ms wait after each message.
  EXPECT_EQ(control_.closeMessages, 4);
  EXPECT_EQ(control_.terminations, 1);
  EXPECT_EQ(control_.waitedMs, (std::vector<uint32_t>{20000, 20000, 20000, 20000}));
  EXPECT_TRUE(state_.OutlookAutoClosed);
}

TEST_F(ControlTest, AnOutlookThatNeverEndsStopsTheRunAfterSixAttempts) {
  RunOutlook(true, true);
  Set(u"ZNautoClose", true);
  // When termination fails as well, the call gives up and returns true, so the user has to close
  // Outlook by hand.
  EXPECT_TRUE(outlook_.CloseOutlookForRun());
  EXPECT_EQ(control_.closeMessages, 6);
  // Six close messages with three terminations. Set beside the previous test, this shows that
  // terminations only start from the fourth round.
  EXPECT_EQ(control_.terminations, 3);
  // First the failure notice, then the usual close request, both with the error flags checked
  // below.
  EXPECT_EQ(Texts(), (std::vector<std::u16string>{
                         u"Nach mehrmaligen Fehlversuchen muss festgestellt werden, dass sich "
                         u"MS Outlook nicht automatisch schließen lässt.",
                         kCloseOutlook}));
  EXPECT_EQ(fake_.prompter.shown()[0].flags, kErrorOk);
  // The view is enabled again at the end so the user can go on.
  EXPECT_EQ(view_.events.back(), u"enable");
  // Outlook was not closed by the program, so no restart will follow.
  EXPECT_FALSE(state_.OutlookAutoClosed);
}

TEST_F(ControlTest, OutlookStartsAgainOnlyWhenTheSettingsSaySo) {
  const std::u16string exe = u"C:\\Office16\\OUTLOOK.EXE";
  fake_.files.AddFile(exe, "MZ");
  // Eleven entries, with only the first two filled. Only the Office16 executable exists in the
  // fake file store, and that entry matches the chosen version.
  std::vector<TOutlookInstall> list(11);
  list[0] = {15, 1, u"Outlook 2013", u"Outlook 2013 (32 Bit)", u"C:\\Office15\\OUTLOOK.EXE"};
  list[1] = {16, 2, u"Outlook ab 2016", u"Outlook ab 2016 (64 Bit)", exe};

  outlook_.StartOutlookProgram(list);
  EXPECT_TRUE(fake_.processes.started.empty()) << "ZNautoStart off";
  Set(u"ZNautoStart", true);
  Set(u"ZNautoStart2", true);
  outlook_.StartOutlookProgram(list);
  // Both start settings are on, but Outlook was not closed by the program, so it is not started.
  EXPECT_TRUE(fake_.processes.started.empty()) << "the user closed Outlook himself";
  state_.OutlookAutoClosed = true;
  outlook_.StartOutlookProgram(list);
  // The executable is started with its path in quotes.
  EXPECT_EQ(fake_.processes.started, (std::vector<std::u16string>{u"\"C:\\Office16\\OUTLOOK.EXE\""}));
  EXPECT_TRUE(state_.bOutlookStarted);
  outlook_.StartOutlookProgram(list);
  // bOutlookStarted now blocks a second start in the same run.
  EXPECT_EQ(fake_.processes.started.size(), 1u) << "once per run";

  state_.bOutlookStarted = false;
  RunOutlook();
  // With the run flag reset, a running Outlook process still prevents the start.
  outlook_.StartOutlookProgram(list);
  EXPECT_EQ(fake_.processes.started.size(), 1u) << "already running";
}

TEST_F(ControlTest, LiveCopyIsOfferedWhenTheServiceIsInstalled) {
  // Without the service no prompt appears, yet ZNnoOutlookControl is written as false, so the
  // setting exists afterwards.
  outlook_.OfferLiveCopyMode(false);
  EXPECT_FALSE(settings_.ReadSettingBool(u"ZNnoOutlookControl"));
  EXPECT_TRUE(settings_.SettingExists(u"ZNnoOutlookControl")) << "written 0 without the service";

  Set(u"ZNautoClose", true);
  // The fake prompter answers Yes, which accepts live copying.
  fake_.prompter.Answer(platform::kIdYes);
  outlook_.OfferLiveCopyMode(true);
  ASSERT_EQ(fake_.prompter.shown().size(), 1u);
  EXPECT_EQ(fake_.prompter.shown()[0].caption, u"Live Volume Courier Service");
  EXPECT_EQ(fake_.prompter.shown()[0].flags,
            platform::kMbYesNo | platform::kMbIconInformation | platform::kMbSetForeground);
  EXPECT_EQ(fake_.prompter.shown()[0].text,
            u"Auf diesem Rechner wurde der Live Volume Courier Service gefunden, mit dem ein Sichern von "
            u"Outlook-Daten "
            u"im laufenden Betrieb möglich ist, so dass ein Schließen von Outlook nicht mehr notwendig "
            u"wäre.\r\n\r\n"
            u"Sollen die entsprechenden Einstellungen vorgenommen werden, sodass zukünftig eine Sicherung im "
            u"laufenden "
            u"Betrieb möglich ist?");
  // Accepting turns Outlook control off and clears ZNautoClose, so Outlook is no longer closed
  // before a backup.
  EXPECT_TRUE(settings_.ReadSettingBool(u"ZNnoOutlookControl"));
  EXPECT_FALSE(settings_.ReadSettingBool(u"ZNautoClose"));
  // After the answer has been stored, a further call with the service present shows no prompt.
  outlook_.OfferLiveCopyMode(true);
  EXPECT_EQ(fake_.prompter.shown().size(), 1u) << "not asked again";
}

// Adds a SyncPrograms object that shares the fake platform, view and run state of the base
// fixture.
class SyncTest : public ControlTest {
 protected:
  // Registers the sync program's install folder in the local machine hive. Only with withProgram
  // true does its service executable also exist on disk.
  void InstallSyncingNet(bool withProgram = true) {
    reg_.WriteString(foundation::kRootLocalMachine, u"Software\\SYNCING.NET Technologies\\SYNCING.NET",
                     u"apppath", u"C:\\Programme\\SYNCING.NET");
    if (withProgram) fake_.files.AddFile(u"C:\\Programme\\SYNCING.NET\\bin\\SyncService.exe", "MZ");
  }
  SyncPrograms sync_{fake_.platform, view_, state_};
};

TEST_F(SyncTest, StopsSyncingNetAndWaitsUntilItHasEnded) {
  InstallSyncingNet();
  // The count 3 lets the fake process end after three polls. That gives the three countdown values
  // checked below.
  control_.AddProgram(u"C:\\Programme\\SYNCING.NET\\bin\\SyncService.exe", 3);
  // The program is stopped by starting its own executable with /close, then polled once per shown
  // second, counting down from 29.
  EXPECT_FALSE(sync_.CheckSyncingNet(false, true));
  EXPECT_EQ(fake_.processes.started,
            (std::vector<std::u16string>{u"\"C:\\Programme\\SYNCING.NET\\bin\\SyncService.exe\" /close"}));
  EXPECT_EQ(view_.events,
            (std::vector<std::u16string>{
                u"show:Bitte warten...\r\nDas Synchronisationsprogramm\r\nSYNCING.NET\r\nwird beendet...",
                u"close", u"enable"}));
  EXPECT_EQ(view_.secondsShown, (std::vector<int>{29, 28, 27}));
  // The stopped program is remembered so that RestartStoppedSyncProgram knows what to start again.
  EXPECT_EQ(state_.stoppedSyncProgram, kSyncingNet);
  EXPECT_TRUE(fake_.prompter.shown().empty());

  sync_.RestartStoppedSyncProgram();
  // The restart starts the same executable with /silent.
  EXPECT_EQ(fake_.processes.started.back(), u"\"C:\\Programme\\SYNCING.NET\\bin\\SyncService.exe\" /silent");
}

TEST_F(SyncTest, AProgramThatDoesNotEndIsReportedAfterThirtySeconds) {
  InstallSyncingNet();
  // Added without a count, so the process never ends.
  control_.AddProgram(u"SyncService.exe");
  // The countdown runs through all 30 values down to 0. Then the user is warned and true is
  // returned.
  EXPECT_TRUE(sync_.CheckSyncingNet(false, true));
  EXPECT_EQ(view_.secondsShown.size(), 30u);
  EXPECT_EQ(view_.secondsShown.back(), 0);
  ASSERT_EQ(fake_.prompter.shown().size(), 1u);
  EXPECT_EQ(fake_.prompter.shown()[0].text,
            u"Der Service von SYNCING.NET ließ sich nicht beenden. Es muss daher davon ausgegangen werden, "
            u"dass die "
            u"Datensicherung fehlschlagen wird, wenn Sie das Programm nicht von Hand beenden.");
  EXPECT_EQ(fake_.prompter.shown()[0].flags, kErrorOk);
}

TEST_F(SyncTest, NothingHappensWithoutProgramOrWhenOutlookStaysOpen) {
  // The install key is present but the executable file is missing, so nothing is started and the
  // view is never touched.
  InstallSyncingNet(false);
  control_.AddProgram(u"SyncService.exe");
  EXPECT_FALSE(sync_.CheckSyncingNet(true, true));
  EXPECT_TRUE(fake_.processes.started.empty());
  EXPECT_TRUE(view_.events.empty());

  InstallSyncingNet();
  // With Outlook left open, StopSyncPrograms stops nothing and records kNoSyncProgram.
  Set(u"ZNnoOutlookControl", true);
  sync_.StopSyncPrograms();
  EXPECT_TRUE(fake_.processes.started.empty());
  EXPECT_EQ(state_.stoppedSyncProgram, kNoSyncProgram);
}

TEST_F(SyncTest, SimpleSynIsFoundBelowItsVendorKeyAndWatchedByItsOwnProcess) {
  const std::u16string program = u"C:\\Programme\\SimpleSYN\\CBN.SimpleSYN.NET.exe";
  // This program is found through a path value under a current-user vendor key in the Wow6432Node
  // branch, not through the local machine key used above.
  reg_.WriteString(foundation::kRootCurrentUser, u"SOFTWARE\\Wow6432Node\\creativbox.net\\SimpleSYN Business",
                   u"Path", program);
  fake_.files.AddFile(program, "MZ");
  control_.AddProgram(u"SyncService.exe");  // SYNCING.NET's service does not matter here
  // This program is watched through its own process, so the other service running has no effect. A
  // count of 2 gives the countdown 29, 28.
  control_.AddProgram(program, 2);
  sync_.StopSyncPrograms();
  EXPECT_EQ(state_.stoppedSyncProgram, kSimpleSyn);
  EXPECT_EQ(fake_.processes.started, (std::vector<std::u16string>{u"\"" + program + u"\" /close"}));
  EXPECT_EQ(view_.events.front(),
            u"show:Bitte warten...\r\nDas Synchronisationsprogramm\r\nSimpleSYN\r\nwird beendet...");
  EXPECT_EQ(view_.secondsShown, (std::vector<int>{29, 28}));
  EXPECT_TRUE(fake_.prompter.shown().empty());
  sync_.RestartStoppedSyncProgram();
  EXPECT_EQ(fake_.processes.started.back(), u"\"" + program + u"\" /silent");
}

}  // namespace
}  // namespace zn::outlook
