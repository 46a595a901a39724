/*
 * Drives the wizard's startup, card navigation, closing questions and message helpers. Each action
 * updates state_ and then asks the view to Refresh. The constructor sets the caption and initial
 * buttons. FormShow offers the detected elements and either prepares the scheduled task's run or
 * lists the Outlook profiles. DeferredStart, called from the view's posted message, waits for the
 * backup drive and then opens the first card or starts the unattended run. GoTo is the single path
 * for changing cards: it recomputes the buttons, runs the card's entry step and refreshes.
 */
#include "app/backupwizard/WizardFlow.h"

#include "app/backupwizard/WizardRunContext.h"

#include "app/backupwizard/WizardCaption.h"
#include "app/backupwizard/WizardMessages.h"
#include "backup/DriveWait.h"
#include "backup/FreeSpaceCheck.h"
#include "backup/RunPreparation.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/Preferences.h"
#include "foundation/SettingKeys.h"
#include "foundation/WorkingFolders.h"
#include "outlook/Profiles.h"
#include "outlook/VersionChoice.h"
#include "text/Numbers.h"

namespace zn::app::wizard {

namespace msg = messages;

WizardFlow::WizardFlow(platform::Platform& platform, WizardView& view, WizardOpening opening,
                       WizardServices services)
    : platform_(platform),
      view_(view),
      opening_(std::move(opening)),
      services_(std::move(services)),
      settings_(platform),
      ownFiles_(platform.folders.Path(platform::ShellFolder::Documents)) {
  state_.caption = WizardCaption(opening_.buttonCaption, Automation(), Unattended());
  state_.automationPicture = Automation();
  // Back and Next stay disabled until the first GoTo recomputes them, and Print stays hidden until
  // the report card.
  state_.BtnBack = {msg::kBack, false, true};
  state_.BtnNext = {msg::kNext, false, true};
  state_.BtnCancel = {msg::kCancel, true, true};
  state_.btnPrint = {msg::kPrint, true, false};
  state_.cardTitle = std::u16string(CardTitle(WizardCard::CardStart));
  // Keeping the computer awake lasts for the wizard's lifetime; awake_ records it so FormClose
  // releases it only if it was requested.
  if (services_.keepAwake) {
    services_.keepAwake->StayAwake(true);
    awake_ = state_.keepAwake = true;
  }
}

void WizardFlow::FormShow() {
  selection_.Offer(backup::DetectElementContext(platform_, opening_.outlook.Version));
  foundation::WorkingFolders folders(platform_, settings_);
  if (Unattended()) {
    std::u16string message;
    // When the task file cannot be prepared, task_ stays empty and DeferredStart then closes the
    // wizard.
    task_ = backup::PrepareTaskRun(platform_, opening_.strSchedulerParam, opening_.outlook,
                                   services_.liveCopy, message);
    if (task_) {
      backupFolder_ = task_->state.backupFolder;
      tempFolder_ = task_->state.tempFolder;
    }
  } else {
    ListProfiles();
    // Interactive runs take their folders from the working-folder settings, with a trailing
    // backslash added.
    backupFolder_ = foundation::WithBackslash(folders.BackupFolder(true));
    tempFolder_ = foundation::WithBackslash(folders.TempFolder());
  }
  state_.EditBackupDir = backupFolder_;
  // liveCopy_ is true only when the service is given and reports that it is in use.
  liveCopy_ = services_.liveCopy && services_.liveCopy->InUse();
  view_.Refresh();
  // The deferred start runs from the view's message handler after the form has shown.
  view_.PostDeferredStart();
}

void WizardFlow::ListProfiles() {
  if (!OutlookInstalled()) return;
  outlook::Profiles profiles(platform_, text::IntText(opening_.outlook.Version));
  defaultProfile_ = profiles.DefaultProfileName();
  profiles.ListProfiles(profiles_);
  for (const auto& profile : profiles_)
    state_.profiles.push_back(backup::ProfileCaption(profile.ProfilName, defaultProfile_));
  // With exactly one profile, it is chosen at once, as if the user had picked row 0.
  if (profiles_.size() == 1) IdentChange(0);
}

void WizardFlow::DeferredStart() {
  if (Unattended() && !task_) {
    // The task could not run; its message was shown.
    endProgram_ = true;
    view_.CloseWizard();
    return;
  }
  state_.task.CBSelectPeriod = PeriodChoice::Daily;
  // If the backup drive does not become available, the wizard closes without a question.
  if (!backup::WaitForDrive(platform_, backupFolder_)) {
    GiveUpAtDrive();
    return;
  }
  if (liveCopy_) services_.liveCopy->Connect();
  if (Unattended()) {
    StartUnattended();
    return;
  }
  // Automation mode skips the start card and opens on the profile card.
  GoTo(Automation() ? WizardCard::CardProfile : WizardCard::CardStart);
  if (!OutlookInstalled()) StartWithoutOutlook();
}

void WizardFlow::GiveUpAtDrive() {
  // Tag 66 makes FormCloseQuery agree to close without asking.
  state_.BtnCancelTag = 66;
  if (Unattended()) endProgram_ = true;
  view_.Refresh();
  view_.CloseWizard();
}

void WizardFlow::StartWithoutOutlook() {
  foundation::ShowMessageBox(platform_.prompter,
                             std::u16string(outlook::kNoOutlookFound) + msg::kOnlyAdditionalContent,
                             foundation::kProductName, foundation::kMsgInformation, foundation::kBtnOk);
  state_.outlookStartButtonsVisible = false;
  state_.browserStartText = msg::kBrowserOnlyText;
  view_.Refresh();
}

void WizardFlow::StartUnattended() {
  switch (foundation::Preferences(settings_).MinimizeAuto()) {
    case foundation::WindowDuringAutomation::Visible:
      view_.ShowWindowAs(WindowShow::Normal);
      break;
    case foundation::WindowDuringAutomation::Minimised:
      view_.ShowWindowAs(WindowShow::Minimised);
      break;
    case foundation::WindowDuringAutomation::Hidden:
      view_.ShowWindowAs(WindowShow::Hidden);
      break;
  }
  state_.chkShutDown = settings_.ReadSettingBool(foundation::keys::kShutDown);
  GoTo(WizardCard::CardAutomat);
  // task_ is set here, because DeferredStart has already returned when it was empty.
  const backup::FreeSpaceResult space = backup::CheckFreeSpace(platform_, task_->job, task_->state);
  if (!space.ok()) {
    EndForLackOfSpace(space);
    return;
  }
  // After 2000 ms StartTimerFired presses Next on the automation card, which starts the run.
  view_.StartStartTimer(2000);
}

void WizardFlow::StartTimerFired() {
  // A timer that fires after the run started, or after the card changed, does nothing.
  if (Unattended() && state_.card == WizardCard::CardAutomat && !runStarted_) BtnNextClick();
}

// Navigation.

void WizardFlow::GoTo(WizardCard card) {
  state_.card = card;
  state_.cardTitle = std::u16string(CardTitle(card));
  Buttons();
  // EnterCard runs after Buttons, so any button state it sets survives until the Refresh.
  EnterCard(card);
  view_.Refresh();
}

void WizardFlow::Buttons() {
  const WizardCard card = state_.card;
  const int index = CardIndex(card);
  state_.btnPrint.visible = card == WizardCard::CardReport;
  state_.automationPanelVisible = false;
  state_.BtnNext = {msg::kNext, true, true};
  state_.BtnBack = {msg::kBack, true, true};
  // Examples: in automation mode on the task card (index 10, which is at least 7) the caption
  // reads kClose, and after a finished or stopped run it reads kEnd.
  state_.BtnCancel.caption = runDone_ || stopRequested_                                    ? msg::kEnd
                             : Automation() && index >= CardIndex(WizardCard::CardAutomat) ? msg::kClose
                                                                                           : msg::kCancel;
  // After the run only two moves remain: Next becomes "Report" on the backup card, and Back is
  // enabled on the report card.
  if (runDone_) {
    state_.BtnNext = {msg::kReport, card == WizardCard::CardBackup, true};
    state_.BtnBack.enabled = card == WizardCard::CardReport;
    return;
  }
  if (card == WizardCard::CardStart) state_.BtnNext.enabled = false;
  if (card == WizardCard::CardProfile)
    state_.BtnNext.enabled = browserOnly_ || !OutlookInstalled() || state_.profileIndex >= 0;
  // In automation mode the profile card is the first card, so Back is disabled there as it is on
  // the start card.
  state_.BtnBack.enabled = index > 0 && !(Automation() && card == WizardCard::CardProfile);
  if (card == WizardCard::CardAutomat) state_.BtnNext.caption = msg::kFinish;
  if (card == WizardCard::CardTask) state_.BtnNext.visible = false;
  if (card == WizardCard::CardReport) state_.BtnNext.enabled = false;
}

void WizardFlow::EnterCard(WizardCard card) {
  switch (card) {
    case WizardCard::CardProfile:
      if (!state_.EditBackupDir.empty()) EditBackupDirChange(foundation::WithBackslash(state_.EditBackupDir));
      break;
    case WizardCard::CardDataFiles:
      EnterDataFileCard();
      break;
    case WizardCard::CardElements:
      EnterElementCards();
      break;
    case WizardCard::CardOwnFiles:
      EnterOwnFilesCard();
      break;
    case WizardCard::CardAutomat:
      EnterAutomatCard();
      break;
    case WizardCard::CardBackup:
      EnterBackupCard();
      break;
    default:
      break;
  }
}

void WizardFlow::BtnNextClick() {
  switch (state_.card) {
    case WizardCard::CardStart:
      GoTo(WizardCard::CardProfile);
      return;
    case WizardCard::CardProfile:
      if (!LeaveProfileCard()) return;
      // Without Outlook the data-file, element and option cards have nothing to offer.
      GoTo(OutlookInstalled() ? WizardCard::CardDataFiles : WizardCard::CardOfficeBrowser);
      return;
    case WizardCard::CardDataFiles:
      if (LeaveDataFileCard()) GoTo(WizardCard::CardElements);
      return;
    case WizardCard::CardOfficeBrowser:
      if (LeaveOfficeBrowserCard()) GoTo(WizardCard::CardOwnFiles);
      return;
    case WizardCard::CardOwnFiles:
      if (LeaveOwnFilesCard()) GoTo(WizardCard::CardAutomat);
      return;
    case WizardCard::CardAutomat:
      // Only a non-automation mode moves on to the backup card. An unattended run, which is not
      // Automation(), reaches it through the timer's click.
      if (state_.BtnNext.enabled && !Automation()) GoTo(WizardCard::CardBackup);
      return;
    case WizardCard::CardBackup:
      if (runDone_) GoTo(WizardCard::CardReport);
      return;
    case WizardCard::CardReport:
    case WizardCard::CardTask:
      return;
    default:
      // The element and option cards simply advance by index, e.g. CardElements to CardOptions.
      GoTo(CardAt(CardIndex(state_.card) + 1));
  }
}

void WizardFlow::BtnBackClick() {
  if (!state_.BtnBack.enabled) return;
  const WizardCard card = state_.card;
  // The task card returns to the automation card, skipping the backup and report cards.
  if (card == WizardCard::CardTask) {
    GoTo(WizardCard::CardAutomat);
    return;
  }
  // This mirrors the forward skip: without Outlook the Office + Browser card follows the profile
  // card.
  if (card == WizardCard::CardOfficeBrowser && !OutlookInstalled()) {
    GoTo(WizardCard::CardProfile);
    return;
  }
  if (card == WizardCard::CardStart) return;
  GoTo(CardAt(CardIndex(card) - 1));
}

void WizardFlow::BtnCancelClick() {
  if (bZipBusy_) {
    const int answer = Ask(msg::kRunBusy, foundation::kBtnYesNoCancel);
    // No leaves the run going. Yes stops it. Cancel stops it and closes the window once the run
    // has ended.
    if (answer == platform::kIdNo) return;
    Stop();
    // The window closes once the run has come to its end.
    if (answer == platform::kIdCancel) closeAfterRun_ = true;
    return;
  }
  view_.CloseWizard();
}

// Closing.

bool WizardFlow::CloseQuestion(const char16_t* question) {
  return Ask(question, foundation::kBtnYesNo) == platform::kIdYes;
}

bool WizardFlow::FormCloseQuery() {
  if (bZipBusy_) {
    // While an archive is being written the window refuses to close and asks the cancel question
    // instead.
    BtnCancelClick();
    return false;
  }
  DeleteUnfinishedArchive();
  // A disabled Cancel button or the drive give-up tag lets the window close silently.
  if (!state_.BtnCancel.enabled || state_.BtnCancelTag == 66) return true;
  if (Automation()) {
    // Tag 0 and tag 1 each ask for confirmation with their own message; any other tag closes at
    // once.
    if (state_.BtnCancelTag == 0) return CloseQuestion(msg::kAutomationNotSaved);
    if (state_.BtnCancelTag == 1) return CloseQuestion(msg::kSchedulerEntryMissing);
    return true;
  }
  if (Unattended()) {
    endProgram_ = true;
    return true;
  }
  // Past the automation card (backup, report, task), closing needs no question, and the
  // stop-program setting decides whether the program ends as well.
  if (CardIndex(state_.card) > CardIndex(WizardCard::CardAutomat)) {
    endProgram_ = settings_.ReadSettingBool(foundation::keys::kStopProgram);
    return true;
  }
  return CloseQuestion(msg::kSelectionNotFinished);
}

void WizardFlow::FormClose() {
  if (liveCopy_ && services_.liveCopy->Connected()) services_.liveCopy->Disconnect();
  if (awake_) services_.keepAwake->StayAwake(false);
  awake_ = state_.keepAwake = false;
}

// Messages.

void WizardFlow::ShowError(const std::u16string& text) {
  foundation::ShowMessageBox(platform_.prompter, text, foundation::kProductName, foundation::kMsgError,
                             foundation::kBtnOk);
}

// The prompter's platform button id is returned, e.g. kIdYes, for the caller to compare.
int WizardFlow::Ask(const std::u16string& text, uint32_t buttons) {
  return foundation::ShowMessageBox(platform_.prompter, text, foundation::kProductName,
                                    foundation::kMsgQuestion, buttons);
}

void WizardFlow::OpenPage(std::u16string_view address) {
  // Without a launcher the page is not opened.
  if (services_.launcher) services_.launcher->Launch(u"open", address, u"", platform::kSwShowNormal);
}

void WizardFlow::Hint(std::u16string_view text, std::u16string_view key) {
  if (services_.afterRun.hints) services_.afterRun.hints->ShowHint(text, key);
}

}  // namespace zn::app::wizard
