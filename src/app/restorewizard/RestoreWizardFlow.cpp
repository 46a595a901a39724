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

std::u16string Caption(std::u16string_view buttonCaption) {
  std::u16string button;
  for (char16_t c : buttonCaption)
    if (c != u'&') button += c;
  return std::u16string(foundation::kProductName) + u" " + std::u16string(backup::kProgramVersionText) +
         u" : " + text::Trim(button);
}

}  // namespace

std::u16string_view RestoreCardTitle(RestoreCard card) {
  static constexpr std::u16string_view kTitles[] = {
      u"Art der Wiederherstellung",        u"Auswahl des Backups (1/7)",
      u"Auswahl des Profils (2/7)",        u"Auswahl der Daten (3/7)",
      u"Auswahl der Optionen (4/7)",       u"Zusätzliche Daten (5/7)",
      u"Einspielen eigener Dateien (6/7)", u"Ende der Auswahl (7/7)",
      u"Wiederherstellen der Daten",       u"Report"};
  return kTitles[static_cast<int>(card)];
}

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
  state_.cardTitle = std::u16string(RestoreCardTitle(RestoreCard::CardStart));
  for (std::u16string_view key : backup::kStatusKeys) state_.elements.push_back({std::u16string(key)});
  state_.elements[backup::kEdgeStatusSlot].key = u"Edge";
  for (std::u16string_view key : kExtraLines) state_.elements.push_back({std::u16string(key)});
  Line(u"WithoutOutlook") = {u"WithoutOutlook", false, true, false, {}};
  Line(u"OwnFilesIgnore").enabled = true;
  session_.fullReport = opening_.fullReport;
}

void RestoreWizardFlow::FormShow() {
  foundation::WorkingFolders folders(platform_, settings_);
  state_.folder = foundation::WithBackslash(folders.BackupFolder(false));
  session_.ZNTempDir = foundation::WithBackslash(folders.TempFolder());
  browsers_ = backup::DetectElementContext(platform_, opening_.outlook.Version);
  GoTo(RestoreCard::CardStart);
  view_.FocusControl(u"btnImage");
}

// Navigation.

void RestoreWizardFlow::GoTo(RestoreCard card) {
  state_.card = card;
  state_.cardTitle = std::u16string(RestoreCardTitle(card));
  Buttons();
  switch (card) {
    case RestoreCard::CardSelectBackup:
      FillBackupList({});
      break;
    case RestoreCard::CardProfile:
      EnterProfileCard();
      break;
    case RestoreCard::CardElemente:
      EnterElementCard();
      break;
    case RestoreCard::CardOfficeBrowser:
      EnterOfficeBrowserCard();
      break;
    case RestoreCard::CardEndAuswahl:
      EnterSummaryCard();
      break;
    default:
      break;
  }
  view_.Refresh();
}

void RestoreWizardFlow::Buttons() {
  const RestoreCard card = state_.card;
  const bool start = card == RestoreCard::CardStart;
  state_.BtnBack = {common::kBack, !start, !start};
  state_.BtnNext = {start ? msg::kNextFirst : msg::kNextCaption, true, !start};
  state_.BtnCancel.caption = runDone_ ? common::kEnd : common::kCancel;
  state_.BtnCancel.enabled = true;
  if (card == RestoreCard::CardSelectBackup && state_.selected < 0) state_.BtnNext.enabled = false;
  if (card == RestoreCard::CardEndAuswahl) state_.BtnNext.caption = msg::kFinish;
  if (card == RestoreCard::CardRestore) {
    state_.BtnBack.enabled = false;
    state_.BtnNext = {common::kReport, runDone_, true};
  }
  if (card == RestoreCard::CardReport) {
    state_.BtnBack.enabled = false;
    state_.BtnNext.enabled = false;
  }
}

void RestoreWizardFlow::BtnNextClick() {
  if (!state_.BtnNext.enabled || !state_.BtnNext.visible) return;
  switch (state_.card) {
    case RestoreCard::CardSelectBackup:
      if (!LeaveBackupCard()) return;
      if (Mode(RestoreWizardMode::WithoutOutlook))
        ContinueWithoutOutlook();
      else
        GoTo(RestoreCard::CardProfile);
      return;
    case RestoreCard::CardProfile:
      if (!LeaveProfileCard()) return;
      if (Checked(u"WithoutOutlook"))
        ContinueWithoutOutlook();
      else
        GoTo(RestoreCard::CardElemente);
      return;
    case RestoreCard::CardElemente:
      if (LeaveElementCard()) GoTo(RestoreCard::CardOptionen);
      return;
    case RestoreCard::CardOptionen:
      GoTo(RestoreCard::CardOfficeBrowser);
      return;
    case RestoreCard::CardOfficeBrowser:
      if (LeaveOfficeBrowserCard()) GoTo(RestoreCard::CardDateien);
      return;
    case RestoreCard::CardDateien:
      GoTo(RestoreCard::CardEndAuswahl);
      return;
    case RestoreCard::CardEndAuswahl:
      if (!Mode(RestoreWizardMode::WithoutOutlook) && !Checked(u"WithoutOutlook") && !OutlookReady()) return;
      GoTo(RestoreCard::CardRestore);
      StartRun();
      return;
    case RestoreCard::CardRestore:
      GoTo(RestoreCard::CardReport);
      return;
    default:
      return;
  }
}

void RestoreWizardFlow::BtnBackClick() {
  if (!state_.BtnBack.enabled || !state_.BtnBack.visible) return;
  const bool withoutOutlook = Mode(RestoreWizardMode::WithoutOutlook) || Checked(u"WithoutOutlook");
  RestoreCard target = static_cast<RestoreCard>(static_cast<int>(state_.card) - 1);
  // The cards skipped on the way forward are skipped on the way back.
  if (state_.card == RestoreCard::CardOfficeBrowser && Mode(RestoreWizardMode::ProfileImage))
    target = RestoreCard::CardProfile;
  else if ((state_.card == RestoreCard::CardOfficeBrowser || state_.card == RestoreCard::CardOptionen) &&
           withoutOutlook)
    target = RestoreCard::CardSelectBackup;
  if (target == RestoreCard::CardStart) {
    state_.mode = RestoreWizardMode::None;
    state_.installedVersion.clear();
    Line(u"WithoutOutlook") = {u"WithoutOutlook", false, true, false, {}};
  }
  state_.card = target;
  state_.cardTitle = std::u16string(RestoreCardTitle(target));
  Buttons();
  if (target == RestoreCard::CardSelectBackup)
    state_.BtnNext.enabled = state_.selected >= 0 && NextAllowedOnBackup();
  if (target == RestoreCard::CardProfile) state_.BtnNext.enabled = ProfileChosen();
  if (target == RestoreCard::CardElemente) state_.BtnNext.enabled = elementsNext_;
  if (target == RestoreCard::CardEndAuswahl) EnterSummaryCard();
  view_.Refresh();
}

void RestoreWizardFlow::BtnHelpClick() {
  view_.ShowHelp(state_.card == RestoreCard::CardStart   ? msg::kHelpPage
                 : Mode(RestoreWizardMode::ProfileImage) ? msg::kHelpPageImage
                                                         : msg::kHelpPageSelective);
}

// "0 Art der Wiederherstellung".

void RestoreWizardFlow::BtnProfileImageClick() {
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
  if (!withoutOutlook && services_.stopSyncPrograms) services_.stopSyncPrograms();
  ElementLine& line = Line(u"WithoutOutlook");
  line.visible = true;
  line.enabled = true;
  line.checked = withoutOutlook;
  state_.installedVersion = withoutOutlook ? std::u16string() : opening_.outlook.NameAndBit;
  state_.testPanelVisible = mode == RestoreWizardMode::ProfileImage;
  state_.profileListEnabled = mode != RestoreWizardMode::ProfileImage;
  ElementLine& opera = Line(u"Opera");
  opera.captionOverride =
      std::u16string(browsers_.operaVersion > 0 && browsers_.operaVersion < 16 ? backup::kOldOperaCaption
                                                                               : backup::kOperaCaption);
  backupChanged_ = true;
  GoTo(RestoreCard::CardSelectBackup);
}

// Closing.

bool RestoreWizardFlow::FormCloseQuery() {
  if (running_) return false;
  if (state_.card < RestoreCard::CardRestore && !runDone_ &&
      ShowMessage(msg::kCloseUnfinished, foundation::kMsgConfirmation, foundation::kBtnYesNo) !=
          platform::kIdYes)
    return false;
  RemoveTemporaryFiles();
  return true;
}

void RestoreWizardFlow::RemoveTemporaryFiles() {
  if (!session_.ZNTempDir.empty()) {
    for (std::u16string_view name : kTemporaryFiles) {
      const std::u16string path = session_.ZNTempDir + std::u16string(name);
      if (!platform_.files.FileExists(path)) continue;
      platform_.files.SetAttributes(path, platform::kAttrNormal);
      platform_.files.RemoveFile(path);
    }
  }
  restore::RemoveStagedProfiles(platform_);
}

// Messages.

int RestoreWizardFlow::ShowMessage(const std::u16string& text, uint32_t kind, uint32_t buttons) {
  return foundation::ShowMessageBox(platform_.prompter, text, foundation::kProductName, kind, buttons);
}

void RestoreWizardFlow::ShowError(const std::u16string& text) {
  ShowMessage(text, foundation::kMsgError, foundation::kBtnOk);
}

bool RestoreWizardFlow::Ask(const std::u16string& text) {
  return ShowMessage(text, foundation::kMsgConfirmation, foundation::kBtnYesNo) == platform::kIdYes;
}

}  // namespace zn::app::restorewizard
