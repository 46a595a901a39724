/*
 * Drives the restore wizard's navigation, its choice of restore mode, its closing and its message
 * boxes. Every handler changes state_ and then calls view_.Refresh, so the form only redraws from
 * State(). GoTo is the forward path: it sets the card and title, recomputes the buttons, runs the
 * card's enter step and refreshes; BtnBackClick steps back without the enter steps. FormShow has
 * to run before any navigation, because it fills the folders and browsers_ that later steps read.
 * FormCloseQuery decides whether the window may close and clears the run's temporary files.
 */
#include "app/restorewizard/RestoreWizardFlow.h"

#include "app/backupwizard/WizardMessages.h"
#include "app/restorewizard/RestoreWizardMessages.h"
#include "app/restorewizard/RestoreWizardRunDisplay.h"
#include "backup/ArchiveMetadata.h"
#include "backup/RunPreparation.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/WorkingFolders.h"
#include "outlook/OutlookControl.h"
#include "outlook/ProcessPrimitives.h"
#include "outlook/VersionChoice.h"
#include "restore/ProfileStaging.h"
#include "text/Trim.h"

namespace zn::app::restorewizard {

namespace msg = messages;
namespace common = wizard::messages;

namespace {

// The check boxes besides the comment's status keys.
constexpr std::u16string_view kExtraLines[] = {u"IE", u"IEDelete", u"WithoutOutlook", u"OwnFilesIgnore"};

// What a run leaves in the temp folder when it does not end normally.
constexpr std::u16string_view kTemporaryFiles[] = {u"zntprefs.zip", u"iefav.zip", u"zntfiles.zip",
                                                   u"ACCPWDS.OLS", u"PREFS1X1.OLS"};

// Builds the window caption from the main window's button caption by dropping every '&'
// accelerator marker and trimming, then prefixing product name and program version; "Daten
// &wiederherstellen" ends in " : Daten wiederherstellen".
std::u16string Caption(std::u16string_view buttonCaption) {
  std::u16string button;
  for (char16_t c : buttonCaption)
    if (c != u'&') button += c;
  return std::u16string(foundation::kProductName) + u" " + std::u16string(backup::kProgramVersionText) +
         u" : " + text::Trim(button);
}

}  // namespace

// The element lines are one per status key, in kStatusKeys order, followed by the four extra check
// boxes, and Line finds each of them by its key.
RestoreWizardFlow::RestoreWizardFlow(platform::Platform& platform, RestoreWizardView& view,
                                     RestoreWizardOpening opening, RestoreWizardServices services)
    : platform_(platform),
      view_(view),
      opening_(std::move(opening)),
      services_(std::move(services)),
      settings_(platform) {
  state_.caption = Caption(opening_.buttonCaption);
  state_.BtnBack = {common::kBack, true, false};
  state_.BtnNext = {msg::kNextFirst, true, false};
  state_.BtnCancel = {common::kCancel, true, true};
  state_.BtnHelp = {msg::kHelp, true, true};
  state_.cardTitle = std::u16string(CardTitle(RestoreWizardCard::CardStart));
  for (std::u16string_view key : backup::kStatusKeys) state_.elements.push_back({std::u16string(key)});
  // The Edge slot is renamed so that Line(u"Edge") finds it.
  state_.elements[backup::kEdgeStatusSlot].key = u"Edge";
  for (std::u16string_view key : kExtraLines) state_.elements.push_back({std::u16string(key)});
  // BtnBackClick restores these same values when the user returns to the start card; ChooseMode
  // later shows, enables and checks this line.
  Line(u"WithoutOutlook") = {u"WithoutOutlook", false, true, false, {}};
  Line(u"OwnFilesIgnore").enabled = true;
  // ReadComment carries this flag into each fresh session it creates.
  session_.fullReport = opening_.fullReport;
}

// Both folders get a trailing backslash because later code appends file names directly, as
// RemoveTemporaryFiles does. Browser detection runs once here, and ChooseMode reads its Opera
// version.
void RestoreWizardFlow::FormShow() {
  foundation::WorkingFolders folders(platform_, settings_);
  state_.folder = foundation::WithBackslash(folders.BackupFolder(false));
  session_.ZNTempDir = foundation::WithBackslash(folders.TempFolder());
  browsers_ = backup::DetectElementContext(platform_, opening_.outlook.Version);
  GoTo(RestoreWizardCard::CardStart);
  view_.FocusControl(u"btnImage");
}

// Navigation.

void RestoreWizardFlow::GoTo(RestoreWizardCard card) {
  state_.card = card;
  state_.cardTitle = std::u16string(CardTitle(card));
  // Buttons must run before the enter step: FillBackupList ends in ShowBackup, which disables Next
  // and re-enables it only when NextAllowedOnBackup holds, and calling Buttons afterwards would
  // enable Next again for any selection.
  Buttons();
  switch (card) {
    case RestoreWizardCard::CardSelectBackup:
      FillBackupList({});
      break;
    case RestoreWizardCard::CardProfile:
      EnterProfileCard();
      break;
    case RestoreWizardCard::CardElemente:
      EnterElementCard();
      break;
    case RestoreWizardCard::CardOfficeBrowser:
      EnterOfficeBrowserCard();
      break;
    case RestoreWizardCard::CardEndAuswahl:
      EnterSummaryCard();
      break;
    default:
      break;
  }
  view_.Refresh();
}

// Derives each button from the card and runDone_ alone; on the restore card, for example, Next
// shows the report caption and stays disabled until runDone_ is set, and from then on Cancel shows
// the end caption.
void RestoreWizardFlow::Buttons() {
  const RestoreWizardCard card = state_.card;
  const bool start = card == RestoreWizardCard::CardStart;
  state_.BtnBack = {common::kBack, !start, !start};
  state_.BtnNext = {start ? msg::kNextFirst : msg::kNextCaption, true, !start};
  state_.BtnCancel.caption = runDone_ ? common::kEnd : common::kCancel;
  state_.BtnCancel.enabled = true;
  if (card == RestoreWizardCard::CardSelectBackup && state_.selected < 0) state_.BtnNext.enabled = false;
  if (card == RestoreWizardCard::CardEndAuswahl) state_.BtnNext.caption = msg::kFinish;
  if (card == RestoreWizardCard::CardRestore) {
    state_.BtnBack.enabled = false;
    state_.BtnNext = {common::kReport, runDone_, true};
  }
  if (card == RestoreWizardCard::CardReport) {
    state_.BtnBack.enabled = false;
    state_.BtnNext.enabled = false;
  }
}

void RestoreWizardFlow::BtnNextClick() {
  // A disabled or hidden Next ignores the call, so an event arriving from elsewhere cannot skip a
  // card's checks.
  if (!state_.BtnNext.enabled || !state_.BtnNext.visible) return;
  switch (state_.card) {
    case RestoreWizardCard::CardSelectBackup:
      // Each card's leave step may refuse and keep the card; in the without-Outlook mode the
      // profile and element cards are skipped through ContinueWithoutOutlook.
      if (!LeaveBackupCard()) return;
      if (Mode(RestoreWizardMode::WithoutOutlook))
        ContinueWithoutOutlook();
      else
        GoTo(RestoreWizardCard::CardProfile);
      return;
    case RestoreWizardCard::CardProfile:
      if (!LeaveProfileCard()) return;
      if (Checked(u"WithoutOutlook"))
        ContinueWithoutOutlook();
      else
        GoTo(RestoreWizardCard::CardElemente);
      return;
    case RestoreWizardCard::CardElemente:
      if (LeaveElementCard()) GoTo(RestoreWizardCard::CardOptionen);
      return;
    case RestoreWizardCard::CardOptionen:
      GoTo(RestoreWizardCard::CardOfficeBrowser);
      return;
    case RestoreWizardCard::CardOfficeBrowser:
      if (LeaveOfficeBrowserCard()) GoTo(RestoreWizardCard::CardDateien);
      return;
    case RestoreWizardCard::CardDateien:
      GoTo(RestoreWizardCard::CardEndAuswahl);
      return;
    case RestoreWizardCard::CardEndAuswahl:
      // Outlook is checked again right before the run, unless no Outlook data is being restored.
      if (!Mode(RestoreWizardMode::WithoutOutlook) && !Checked(u"WithoutOutlook") && !OutlookReady()) return;
      // The restore card is shown before StartRun, so the run works with its display already in
      // place.
      GoTo(RestoreWizardCard::CardRestore);
      StartRun();
      return;
    case RestoreWizardCard::CardRestore:
      GoTo(RestoreWizardCard::CardReport);
      return;
    default:
      return;
  }
}

void RestoreWizardFlow::BtnBackClick() {
  if (!state_.BtnBack.enabled || !state_.BtnBack.visible) return;
  const bool withoutOutlook = Mode(RestoreWizardMode::WithoutOutlook) || Checked(u"WithoutOutlook");
  // The default target is the previous card by index. On card 5 in 1:1 mode, for example, Back
  // goes to card 2, since cards 3 and 4 were never shown; without Outlook, cards 4 and 5 lead back
  // to card 1.
  RestoreWizardCard target = static_cast<RestoreWizardCard>(static_cast<int>(state_.card) - 1);
  // The cards skipped on the way forward are skipped on the way back.
  if (state_.card == RestoreWizardCard::CardOfficeBrowser && Mode(RestoreWizardMode::ProfileImage))
    target = RestoreWizardCard::CardProfile;
  else if ((state_.card == RestoreWizardCard::CardOfficeBrowser ||
            state_.card == RestoreWizardCard::CardOptionen) &&
           withoutOutlook)
    target = RestoreWizardCard::CardSelectBackup;
  // Going back to the start card drops the mode, the installed version text and the WithoutOutlook
  // line, so the next mode choice starts from the constructor's values.
  if (target == RestoreWizardCard::CardStart) {
    state_.mode = RestoreWizardMode::None;
    state_.installedVersion.clear();
    Line(u"WithoutOutlook") = {u"WithoutOutlook", false, true, false, {}};
  }
  state_.card = target;
  state_.cardTitle = std::u16string(CardTitle(target));
  // Unlike GoTo, no enter step runs here except the summary's, so the lists stay as the user left
  // them; Next's state is restored from what each card last decided.
  Buttons();
  if (target == RestoreWizardCard::CardSelectBackup)
    state_.BtnNext.enabled = state_.selected >= 0 && NextAllowedOnBackup();
  if (target == RestoreWizardCard::CardProfile) state_.BtnNext.enabled = ProfileChosen();
  if (target == RestoreWizardCard::CardElemente) state_.BtnNext.enabled = elementsNext_;
  if (target == RestoreWizardCard::CardEndAuswahl) EnterSummaryCard();
  view_.Refresh();
}

void RestoreWizardFlow::BtnHelpClick() {
  // The start card has its own help page; every other card uses the 1:1 page in image mode and the
  // selective page otherwise, including the without-Outlook mode.
  view_.ShowHelp(state_.card == RestoreWizardCard::CardStart ? msg::kHelpPage
                 : Mode(RestoreWizardMode::ProfileImage)     ? msg::kHelpPageImage
                                                             : msg::kHelpPageSelective);
}

// "0 Art der Wiederherstellung".

void RestoreWizardFlow::BtnProfileImageClick() {
  // Both modes that replace Outlook data need OutlookReady; the without-Outlook button skips that
  // check.
  if (OutlookReady()) ChooseMode(RestoreWizardMode::ProfileImage);
}

void RestoreWizardFlow::BtnSelectiveClick() {
  if (OutlookReady()) ChooseMode(RestoreWizardMode::Selective);
}

void RestoreWizardFlow::BtnWithoutOutlookClick() {
  ChooseMode(RestoreWizardMode::WithoutOutlook);
}

// Outlook must be installed and closed before its data can be replaced.
bool RestoreWizardFlow::OutlookReady() {
  // Installed means a Version above 0; the first failed check shows its error and stops.
  if (!OutlookInstalled()) {
    ShowError(outlook::kNoOutlookFound);
    return false;
  }
  if (outlook::IsProcessRunning(platform_.processControl, outlook::kOutlookProcess)) {
    ShowError(msg::kCloseOutlook);
    return false;
  }
  return true;
}

void RestoreWizardFlow::ChooseMode(RestoreWizardMode mode) {
  state_.mode = mode;
  const bool withoutOutlook = mode == RestoreWizardMode::WithoutOutlook;
  // The synchronisation programs are stopped only for modes that touch Outlook data, and only when
  // that service was given.
  if (!withoutOutlook && services_.stopSyncPrograms) services_.stopSyncPrograms();
  ElementLine& line = Line(u"WithoutOutlook");
  line.visible = true;
  line.enabled = true;
  line.checked = withoutOutlook;
  // Without Outlook no installed version is shown.
  state_.installedVersion = withoutOutlook ? std::u16string() : opening_.outlook.NameAndBit;
  state_.testPanelVisible = mode == RestoreWizardMode::ProfileImage;
  state_.profileListEnabled = mode != RestoreWizardMode::ProfileImage;
  ElementLine& opera = Line(u"Opera");
  // Opera versions 1 to 15 get the old caption; 0, as when no version was found, and 16 or later
  // get the current one.
  opera.captionOverride =
      std::u16string(browsers_.operaVersion > 0 && browsers_.operaVersion < 16 ? backup::kOldOperaCaption
                                                                               : backup::kOperaCaption);
  // Forces the element lists to be rebuilt for the new mode.
  backupChanged_ = true;
  GoTo(RestoreWizardCard::CardSelectBackup);
}

// Closing.

void RestoreWizardFlow::BtnCancelClick() {
  // Outside a run Cancel closes at once. During the run only the first confirmed click counts: it
  // sets stopRequested_ and disables Cancel, and the window stays open.
  if (!running_) {
    view_.CloseWizard();
    return;
  }
  if (stopRequested_ || !Ask(msg::kCloseUnfinished)) return;
  stopRequested_ = true;
  state_.BtnCancel.enabled = false;
  view_.Refresh();
}

bool RestoreWizardFlow::FormCloseQuery() {
  // A close during the run is turned into the cancel question and is always refused.
  if (running_) {
    BtnCancelClick();
    return false;
  }
  // Before the restore card and without a finished run, closing needs a Yes; on the restore and
  // report cards, or after the run, it goes ahead without asking.
  if (state_.card < RestoreWizardCard::CardRestore && !runDone_ &&
      ShowMessage(msg::kCloseUnfinished, foundation::kMsgConfirmation, foundation::kBtnYesNo) !=
          platform::kIdYes)
    return false;
  // Temporary files are cleared only once closing is certain.
  RemoveTemporaryFiles();
  return true;
}

void RestoreWizardFlow::RemoveTemporaryFiles() {
  // Skipped until FormShow has set the temp folder.
  if (!session_.ZNTempDir.empty()) {
    for (std::u16string_view name : kTemporaryFiles) {
      const std::u16string path = session_.ZNTempDir + std::u16string(name);
      if (!platform_.files.FileExists(path)) continue;
      // The attributes are reset first so that read-only or hidden files can be removed.
      platform_.files.SetAttributes(path, platform::kAttrNormal);
      platform_.files.RemoveFile(path);
    }
  }
  // Staged profiles are removed even when no temp folder is known.
  restore::RemoveStagedProfiles(platform_);
}

// Messages.

int RestoreWizardFlow::ShowMessage(const std::u16string& text, uint32_t kind, uint32_t buttons) {
  // Every box carries the product name as its title; the result is the id of the pressed button.
  return foundation::ShowMessageBox(platform_.prompter, text, foundation::kProductName, kind, buttons);
}

void RestoreWizardFlow::ShowError(const std::u16string& text) {
  ShowMessage(text, foundation::kMsgError, foundation::kBtnOk);
}

bool RestoreWizardFlow::Ask(const std::u16string& text) {
  // Only a Yes answer returns true.
  return ShowMessage(text, foundation::kMsgConfirmation, foundation::kBtnYesNo) == platform::kIdYes;
}

}  // namespace zn::app::restorewizard
