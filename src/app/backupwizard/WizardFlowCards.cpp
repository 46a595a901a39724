// The cards of the backup wizard: what each shows, what it checks when it is left.
#include "app/FolderCheck.h"
#include "app/HelpPages.h"
#include "app/backupwizard/ImapDeliveryStore.h"
#include "app/backupwizard/PasswordCheck.h"
#include "app/backupwizard/WizardFlow.h"
#include "app/backupwizard/WizardJob.h"
#include "app/backupwizard/WizardMessages.h"
#include "app/backupwizard/WizardTaskFile.h"
#include "backup/FreeSpaceCheck.h"
#include "backup/SelectionFile.h"
#include "browsers/BrowserInstalled.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/WorkingFolders.h"
#include "outlook/DataFiles.h"
#include "outlook/ProcessPrimitives.h"
#include "outlook/ProfileLayout.h"
#include "outlook/ProfileNames.h"
#include "outlook/Profiles.h"
#include "text/Format.h"
#include "text/Numbers.h"
#include "text/Trim.h"

namespace zn::app::wizard {

namespace msg = messages;

// The start card.

void WizardFlow::BtnOutlookBackupClick() {
  GoTo(WizardCard::CardProfile);
}

// Only the browser button sets browserOnly_. The Outlook button leaves it as it stands.
void WizardFlow::BtnBrowserBackupClick() {
  browserOnly_ = true;
  GoTo(WizardCard::CardProfile);
}

// The whole default profile with every element that can be saved here, straight to the run. On the
// way the checks of the cards run as Next runs them, each on its card: one that fails leaves the
// wizard there with the whole selection, from where Next goes on.
void WizardFlow::BtnFullBackupClick() {
  // Without Outlook or without any profile there is nothing to select, so the button does nothing.
  if (!OutlookInstalled() || profiles_.empty()) return;
  FullBackupSelection();
  // Member-function pointers pair each card with its leave check, so the loop shows the card
  // before running the check. A failing check therefore leaves the wizard on the card its message
  // belongs to.
  const std::pair<WizardCard, bool (WizardFlow::*)()> checks[] = {
      {WizardCard::CardProfile, &WizardFlow::LeaveProfileCard},
      {WizardCard::CardDataFiles, &WizardFlow::LeaveDataFileCard},
      {WizardCard::CardOfficeBrowser, &WizardFlow::LeaveOfficeBrowserCard}};
  for (const auto& [card, leave] : checks) {
    GoTo(card);
    if (!(this->*leave)()) return;
  }
  GoTo(WizardCard::CardAutomat);
  // The free-space check runs with the automat card shown. On failure CheckFreeSpace leaves the
  // wizard there, or on the own-files card if the folder preferences were opened.
  if (CheckFreeSpace()) GoTo(WizardCard::CardBackup);
}

// The default profile is picked by name. Index 0 is used when no name matches, and with duplicate
// names the last match wins. Its data files are read and all ticked, and all three element cards
// are fully ticked.
void WizardFlow::FullBackupSelection() {
  int chosen = 0;
  for (size_t i = 0; i < profiles_.size(); ++i)
    if (profiles_[i].ProfilName == defaultProfile_) chosen = static_cast<int>(i);
  IdentChange(chosen);
  EnterDataFileCard();
  for (auto& entry : dataFiles_) entry.ticked = true;
  SyncDataFiles();
  for (auto card :
       {backup::ElementCard::Elements, backup::ElementCard::Options, backup::ElementCard::OfficeBrowser})
    selection_.All(card);
  // Setting elementsFor_ here makes a later EnterElementCards return early, so the offer and a
  // remembered selection file cannot overwrite the full ticks.
  elementsFor_ = chosen;
  SyncElements();
}

// "01 Profil wählen".

void WizardFlow::IdentChange(int index) {
  // Out-of-range indices, including -1, are ignored, so profileIndex keeps its previous value.
  if (index < 0 || index >= static_cast<int>(profiles_.size())) return;
  state_.profileIndex = index;
  // Next becomes usable only on the profile card. On other cards the button state stays as it is.
  if (state_.card == WizardCard::CardProfile) state_.BtnNext.enabled = true;
  view_.Refresh();
}

void WizardFlow::EditBackupDirChange(std::u16string_view folder) {
  state_.EditBackupDir = std::u16string(folder);
}

void WizardFlow::BtnChangeFolderClick() {
  if (auto folder = view_.AskFolder(msg::kBackupFolderTitle, state_.EditBackupDir)) {
    state_.EditBackupDir = foundation::WithBackslash(*folder);
    view_.Refresh();
  }
}

void WizardFlow::EditCommentChange(std::u16string_view comment) {
  // The comment is cut to kMaxCommentLength UTF-16 units as it is typed. PrepareWizardRun cuts it
  // once more.
  state_.EditComment = std::u16string(comment.substr(0, kMaxCommentLength));
}

void WizardFlow::editPWChange(std::u16string_view password) {
  password_ = std::u16string(password);
  // The quality bar follows every keystroke. The repetition is compared only when the card is
  // left.
  state_.QualityPBar = PasswordQualityBar(password_);
  view_.Refresh();
}

void WizardFlow::editPWWdhChange(std::u16string_view repetition) {
  repetition_ = std::u16string(repetition);
}

// The checks run in this order: empty folder after trimming, missing folder, unreachable folder,
// then the password. Each failure shows its message, focuses its field and returns false. The
// folder is stored before the password check, so a password error still keeps the new folder.
bool WizardFlow::LeaveProfileCard() {
  const std::u16string folder = text::Trim(state_.EditBackupDir);
  if (folder.empty()) {
    ShowError(msg::kFolderEmpty);
    view_.FocusControl(u"EditBackupDir");
    return false;
  }
  if (!CheckIfFolderExist(
          platform_, folder, [this] { view_.FocusControl(u"EditBackupDir"); }, true, true))
    return false;
  // Zero free bytes is taken to mean the folder cannot be reached. The text also goes red onto the
  // automat card.
  if (platform_.volumes.FreeBytes(folder) == 0) {
    const backup::FreeSpaceResult unreachable = backup::UnreachableFolder(foundation::WithBackslash(folder));
    view_.ShowFreeSpaceProblem(unreachable);
    state_.automatText = unreachable.cardText;
    state_.automatTextRed = true;
    return false;
  }
  // A FAT32 target only produces a hint under kFat32HintKey and does not stop the wizard.
  if (auto hint = backup::Fat32Hint(platform_.volumes, folder)) Hint(*hint, backup::kFat32HintKey);
  backupFolder_ = foundation::WithBackslash(folder);
  state_.EditBackupDir = backupFolder_;
  switch (CheckArchivePassword(platform_.codePage, password_, repetition_)) {
    case PasswordProblem::NotInCodePage:
      ShowError(msg::kPasswordNotInCodePage);
      view_.FocusControl(u"editPW");
      return false;
    case PasswordProblem::RepetitionDiffers:
      ShowError(msg::kPasswordRepetition);
      view_.FocusControl(u"editPWWdh");
      return false;
    case PasswordProblem::None:
      break;
  }
  if (!OutlookInstalled()) UseNoOutlookProfile();
  return true;
}

// A backup without Outlook: a profile record of its own, and no element ticked until the user
// ticks one.
void WizardFlow::UseNoOutlookProfile() {
  // The profile name doubles as a marker. After the first call later calls return at once, so
  // ticks made since then survive moving back and forth.
  if (noOutlookProfile_.ProfilName == msg::kNoOutlookProfile) return;
  noOutlookProfile_.ProfilName = msg::kNoOutlookProfile;
  for (auto card :
       {backup::ElementCard::Elements, backup::ElementCard::Options, backup::ElementCard::OfficeBrowser})
    selection_.None(card);
  SyncElements();
}

// "02 Datendateien".

void WizardFlow::EnterDataFileCard() {
  // The list is read only when the profile index differs from dataFilesFor_. Without Outlook, or
  // with no profile chosen (-1), nothing is read.
  if (!OutlookInstalled() || dataFilesFor_ == state_.profileIndex || state_.profileIndex < 0) return;
  dataFilesFor_ = state_.profileIndex;
  outlook::MailProfile& profile = profiles_[static_cast<size_t>(state_.profileIndex)];
  const int version = opening_.outlook.Version;
  outlook::Profiles profiles(platform_, text::IntText(version));
  outlook::ReadDataFiles(platform_, profile, profiles.Root(), true);
  dataFiles_ = backup::BuildDataFileList(platform_, profile, version, [this](std::u16string_view path) {
    return platform_.files.SymbolicLinkTarget(path);
  });
  // The "all data files" box is shown only in automation mode.
  state_.chkAllPSTVisible = Automation();
  SyncDataFiles();
  view_.Refresh();
  // A '[' in the profile name offers the FAQ page. The question comes after Refresh, so the card
  // is already shown behind the message box.
  if (profile.ProfilName.find(u'[') != std::u16string::npos &&
      Ask(text::Format(msg::kProfileNameQuestion, {profile.ProfilName}), foundation::kBtnYesNo) ==
          platform::kIdYes)
    OpenPage(kProfileNameFaqAddress);
  // Version 10 and below skip the ANSI hints. Otherwise each ANSI entry gets its own hint with
  // only the file name. For example "C:\Mail\old.pst" shows "old.pst", and a path without a
  // backslash is used whole.
  if (version <= 10) return;
  for (const auto& entry : dataFiles_) {
    if (!entry.ansiFormat) continue;
    const size_t slash = entry.path.find_last_of(u'\\');
    Hint(text::Format(msg::kAnsiPstHint, {entry.path.substr(slash == std::u16string::npos ? 0 : slash + 1)}),
         msg::kAnsiPstHintKey);
  }
}

void WizardFlow::SyncDataFiles() {
  // The rows are rebuilt in the order of dataFiles_, so a row index from the list box indexes
  // dataFiles_ directly.
  state_.dataFiles.clear();
  for (const auto& entry : dataFiles_)
    state_.dataFiles.push_back({entry.text, entry.ticked, entry.ansiFormat});
}

void WizardFlow::ListBoxDatendateiClick(size_t row, bool ticked) {
  if (row >= dataFiles_.size()) return;
  dataFiles_[row].ticked = ticked;
  SyncDataFiles();
  view_.Refresh();
}

void WizardFlow::chkAllPSTClick(bool ticked) {
  state_.chkAllPST = ticked;
}

// The question is asked only when the profile's default store is IMAP. Yes opens the help page and
// keeps the wizard on the card. No lets it go on.
bool WizardFlow::LeaveDataFileCard() {
  const std::u16string profileKey =
      outlook::KeyPath(outlook::Profiles(platform_, text::IntText(opening_.outlook.Version)).Root(),
                       ChosenProfile().ProfilName);
  if (!DefaultStoreIsImap(settings_.registry(), profileKey)) return true;
  if (Ask(msg::kImapQuestion, foundation::kBtnYesNo) != platform::kIdYes) return true;
  OpenPage(kImapDeliveryHelpAddress);
  return false;
}

// "03 Elemente" to "05 Office + Browser".

void WizardFlow::EnterElementCards() {
  // Elements are offered once per profile index, so returning with the same profile keeps the
  // user's ticks.
  if (elementsFor_ == state_.profileIndex) return;
  elementsFor_ = state_.profileIndex;
  selection_.Offer(selection_.Context());
  const std::u16string path = backup::SelectionFilePath(platform_, ChosenProfile().ProfilName);
  // A remembered selection file for the profile applies its ticks on top of the offer and ticks
  // the remember box. With no file, or one that cannot be read, the offered defaults stay.
  if (auto remembered =
          platform_.files.FileExists(path) ? automation::ReadTaskFile(platform_, path) : std::nullopt) {
    selection_.ApplyFileKeyTicks(remembered->ticks);
    state_.chkRememberSelection = true;
  }
  SyncElements();
}

void WizardFlow::SyncElements() {
  state_.elements.clear();
  // There is one row per ElementTable entry, in table order, combining the offer with the current
  // tick.
  for (const auto& element : backup::ElementTable()) {
    const backup::ElementOffer offer = selection_.OfferOf(element.checkBox);
    state_.elements.push_back({std::u16string(element.checkBox), offer.caption, offer.note, offer.visible,
                               offer.enabled, selection_.Ticked(element.checkBox)});
  }
}

void WizardFlow::ElementClick(std::u16string_view checkBox, bool ticked) {
  // Unknown check-box names are ignored.
  if (!backup::FindElement(checkBox)) return;
  selection_.SetTicked(checkBox, ticked);
  SyncElements();
  view_.Refresh();
}

void WizardFlow::btnAllClick(backup::ElementCard card) {
  selection_.All(card);
  SyncElements();
  view_.Refresh();
}

void WizardFlow::btnNoneClick(backup::ElementCard card) {
  selection_.None(card);
  SyncElements();
  view_.Refresh();
}

void WizardFlow::chkRememberSelectionClick(bool ticked) {
  state_.chkRememberSelection = ticked;
}

bool WizardFlow::LeaveOfficeBrowserCard() {
  auto& processes = platform_.processControl;
  // Word and OneNote block leaving only without liveCopy_, and only when their element is saved
  // and their process is running.
  if (!liveCopy_ && selection_.Saves(u"CBSave33") && outlook::IsProcessRunning(processes, u"winword.exe")) {
    ShowError(msg::kCloseWord);
    return false;
  }
  if (!liveCopy_ && selection_.Saves(u"CBSave34") && outlook::IsProcessRunning(processes, u"onenote.exe")) {
    ShowError(msg::kCloseOneNote);
    return false;
  }
  if (selection_.Saves(u"CBSave35")) {
    // In automation the Edge answer is stored in closeEdge_, goes into the task file, and the card
    // can always be left. Interactively a running Edge blocks the card. Yes kills it but still
    // returns false, so the next Next runs the check again.
    if (Automation()) {
      closeEdge_ = Ask(text::Format(msg::kEdgeInAutomation, {foundation::kProductName}),
                       foundation::kBtnYesNo) == platform::kIdYes;
    } else {
      const std::u16string_view edge = browsers::EdgeProcessName(selection_.Context().EdgeChromium());
      if (outlook::IsProcessRunning(processes, edge)) {
        if (Ask(msg::kCloseEdge, foundation::kBtnYesNo) == platform::kIdYes)
          outlook::KillProcessByName(processes, edge);
        return false;
      }
    }
  }
  return true;
}

// "06 Eigene Dateien".

void WizardFlow::EnterOwnFilesCard() {
  // The own-file list is loaded once and only interactively. A non-empty list means it was already
  // loaded or edited. A successful Load ticks the remember box.
  if (Automation() || !ownFiles_.Entries().empty()) return;
  if (ownFiles_.Load(platform_)) state_.ChkRemFiles = true;
  state_.ownFiles = ownFiles_.Entries();
}

void WizardFlow::BtnAddFilesClick() {
  OpenFilesRequest request;
  request.startFolder = platform_.folders.Path(platform::ShellFolder::Documents);
  // The dialog opens again after a refusal, as if it had stayed open.
  for (;;) {
    const std::vector<std::u16string> files = view_.AskOpenFiles(request);
    if (files.empty()) return;
    // AddFiles returns a refusal text. It is shown and the dialog opens again. An empty choice
    // leaves without a refresh.
    auto refusal = ownFiles_.AddFiles(files);
    if (!refusal) break;
    ShowError(*refusal);
  }
  state_.ownFiles = ownFiles_.Entries();
  view_.Refresh();
}

void WizardFlow::BtnAddFolderClick() {
  const std::u16string documents = platform_.folders.Path(platform::ShellFolder::Documents);
  for (;;) {
    auto folder = view_.AskFolder(backup::kFolderDialogTitle, documents);
    if (!folder) return;
    auto refusal = ownFiles_.AddFolder(*folder);
    if (!refusal) break;
    ShowError(*refusal);
  }
  state_.ownFiles = ownFiles_.Entries();
  view_.Refresh();
}

void WizardFlow::BtnRemoveFileClick(const std::vector<size_t>& rows) {
  ownFiles_.Remove(rows);
  state_.ownFiles = ownFiles_.Entries();
  view_.Refresh();
}

void WizardFlow::ChkRemFilesClick(bool ticked) {
  state_.ChkRemFiles = ticked;
}

bool WizardFlow::LeaveOwnFilesCard() {
  // Next is disabled and the wait text shown during the check. Both are restored whatever the
  // result.
  state_.BtnNext.enabled = false;
  state_.ownFilesWait = msg::kOwnFilesWait;
  view_.Refresh();
  // The selection is remembered before the free-space check, so it is written even if the space
  // turns out too small.
  if (!Automation()) Remember();
  const bool fits = CheckFreeSpace();
  state_.ownFilesWait.clear();
  state_.BtnNext.enabled = true;
  view_.Refresh();
  return fits;
}

// The selection file of the profile and the own-file list, for the next backup.
void WizardFlow::Remember() {
  const std::u16string folder = backup::RememberFolder(platform_);
  // A non-zero result from MakeFolders counts as a failure only if the folder is still missing. A
  // failure writes neither the selection nor the own-file list.
  if (platform_.files.MakeFolders(folder) != 0 && !platform_.files.FolderExists(folder)) {
    ShowError(foundation::FolderNotCreatedMessage(folder));
    return;
  }
  if (state_.chkRememberSelection) {
    // Only the element keys are read back: the password stays out of the file.
    WizardSelection selection = Selection();
    selection.password.clear();
    const std::u16string path = backup::SelectionFilePath(platform_, ChosenProfile().ProfilName);
    // The remembered file is always written with chkAllPST false.
    if (automation::WriteTaskFile(platform_, path, WizardTaskFile(platform_, selection, false, closeEdge_)) !=
        0)
      ShowError(text::Format(backup::kSelectionNotWritten, {path}));
  }
  // An unticked box forgets the stored list. A ticked box with an empty list leaves the stored
  // file untouched.
  if (!state_.ChkRemFiles)
    backup::OwnFileList::Forget(platform_);
  else if (!ownFiles_.Entries().empty())
    ownFiles_.Save(platform_);
}

// The free-space check of the last selection card: false keeps the wizard where it is. Too little
// room opens the preferences on their folder page.
bool WizardFlow::CheckFreeSpace() {
  // A full run is prepared from the current selection, with live copy and full report off, only to
  // measure the space it needs.
  const WizardRun run = PrepareWizardRun(platform_, settings_, opening_.outlook, Selection(), false, false);
  const backup::FreeSpaceResult result = backup::CheckFreeSpace(platform_, run.job, run.state);
  if (result.ok()) return true;
  view_.ShowFreeSpaceProblem(result);
  // Only NotEnoughSpace offers the preferences. If they are opened, the folders are read again and
  // the wizard goes back to the own-files card, so leaving that card repeats the check.
  if (result.outcome == backup::FreeSpaceOutcome::NotEnoughSpace && view_.OpenFolderPreferences()) {
    foundation::WorkingFolders folders(platform_, settings_);
    backupFolder_ = foundation::WithBackslash(folders.BackupFolder(true));
    tempFolder_ = foundation::WithBackslash(folders.TempFolder());
    state_.EditBackupDir = backupFolder_;
    GoTo(WizardCard::CardOwnFiles);
    return false;
  }
  state_.automatText = result.cardText;
  state_.automatTextRed = true;
  // Next is disabled only when the failure happens on the automat card.
  if (state_.card == WizardCard::CardAutomat) state_.BtnNext.enabled = false;
  view_.Refresh();
  return false;
}

// "07 Ende der Auswahl".

void WizardFlow::EnterAutomatCard() {
  // The count combines the element ticks with the ticked data files and the own-file entries. Zero
  // blocks Next unless the run is unattended.
  const size_t count = selection_.Count(TickedDataFiles(), ownFiles_.Entries().size());
  if (count == 0 && !Unattended()) {
    state_.automatText = msg::kNoSelection;
    state_.automatTextRed = true;
    state_.BtnNext.enabled = false;
    return;
  }
  // The summary fills in the shown profile first, then the backup folder.
  state_.automatText = text::Format(msg::kSelectionSummary, {ProfileShown(), backupFolder_});
  state_.automatTextRed = false;
  if (Automation()) {
    // In automation the panel takes the place of Next.
    state_.automationPanelVisible = true;
    state_.BtnNext.visible = false;
  }
}

// The selection.

const outlook::MailProfile& WizardFlow::ChosenProfile() const {
  // Any index outside profiles_ falls back to the no-Outlook profile record.
  if (state_.profileIndex >= 0 && state_.profileIndex < static_cast<int>(profiles_.size()))
    return profiles_[static_cast<size_t>(state_.profileIndex)];
  return noOutlookProfile_;
}

std::u16string WizardFlow::ProfileShown() const {
  // A loaded task_ takes precedence and shows its job's profile.
  if (task_) return outlook::ProfileDisplayName(task_->job.profile);
  return backup::ProfileCaption(ChosenProfile().ProfilName, defaultProfile_);
}

WizardSelection WizardFlow::Selection() const {
  // The snapshot includes the password. Remember clears it before writing.
  return WizardSelection{ChosenProfile(),    dataFiles_, selection_,    ownFiles_.Entries(),
                         state_.EditComment, password_,  backupFolder_, tempFolder_};
}

size_t WizardFlow::TickedDataFiles() const {
  size_t ticked = 0;
  for (const auto& entry : dataFiles_)
    if (entry.ticked) ++ticked;
  return ticked;
}

}  // namespace zn::app::wizard
