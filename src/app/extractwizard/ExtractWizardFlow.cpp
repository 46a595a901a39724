/*
 * Runs the extract wizard's logic on its view state. The view renders state_ and reports events;
 * each handler updates state_, recomputes the buttons through Buttons and asks the view to
 * refresh. On the select card the backup folder is scanned and the chosen backup's comment
 * summarized, and the archive is unlocked once before leaving. The extract card lists the data
 * files named in the backup's comment that the archive really holds, keeps a target folder that
 * defaults to the desktop, and guards closing while an extraction runs.
 */
#include "app/extractwizard/ExtractWizardFlow.h"

#include "app/backupwizard/WizardCaption.h"
#include "app/backupwizard/WizardMessages.h"
#include "app/extractwizard/ExtractWizardMessages.h"
#include "app/viewer/BackupChoice.h"
#include "app/viewer/ViewerMessages.h"
#include "archive/ZipReader.h"
#include "backup/ArchiveMetadata.h"
#include "backup/BackupArchive.h"
#include "backup/DataFileList.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/WorkingFolders.h"
#include "outlook/Profiles.h"
#include "restore/DataFilePlan.h"
#include "restore/RestoreSession.h"
#include "text/Numbers.h"

namespace zn::app::extractwizard {

namespace msg = messages;
namespace common = wizard::messages;

ExtractWizardFlow::ExtractWizardFlow(platform::Platform& platform, ExtractWizardView& view,
                                     ExtractWizardOpening opening, ExtractWizardServices services)
    : platform_(platform),
      view_(view),
      opening_(std::move(opening)),
      services_(std::move(services)),
      settings_(platform) {
  // Only fixed captions are set here; the folder, backups and profiles are filled by FormShow.
  state_.caption = wizard::WizardCaption(opening_.buttonCaption, false, false);
  state_.installedVersion = opening_.outlook.Name;
  state_.BtnClose = {common::kClose, true, true};
  state_.BtnHelp = {msg::kHelp, true, true};
  // Extract starts disabled; Buttons enables it once any data file is ticked.
  state_.BtnExtract = {msg::kExtract, false, true};
}

void ExtractWizardFlow::FormShow() {
  foundation::WorkingFolders folders(platform_, settings_);
  state_.folder = foundation::WithBackslash(folders.BackupFolder(false));
  state_.card = ExtractWizardCard::CardSelect;
  state_.cardTitle = std::u16string(CardTitle(state_.card));
  FillBackupList({});
  // The profiles are read for the installed Outlook version. Each caption is built from the
  // profile's name together with the default profile's name.
  outlook::Profiles profiles(platform_, text::IntText(opening_.outlook.Version));
  profileRoot_ = profiles.Root();
  const std::u16string standard = profiles.DefaultProfileName();
  profiles.ListProfiles(profiles_);
  for (const auto& profile : profiles_)
    state_.profiles.push_back(backup::ProfileCaption(profile.ProfilName, standard));
  Buttons();
  view_.Refresh();
}

void ExtractWizardFlow::Buttons() {
  const bool select = state_.card == ExtractWizardCard::CardSelect;
  // Back is usable only off the select card and while idle. Next is visible only on the select
  // card and needs both a folder text and a chosen backup.
  state_.BtnBack = {common::kBack, !select && !busy_, true};
  state_.BtnNext = {msg::kNext, select && !state_.folder.empty() && state_.selected >= 0, select};
  state_.BtnClose.caption = busy_ ? msg::kStop : common::kClose;
  state_.BtnExtract.caption = ProfileChosen() ? msg::kExtractAndAttach : msg::kExtract;
  bool ticked = false;
  // Extract needs at least one ticked row, so with no rows it stays disabled.
  for (const auto& row : state_.dataFiles) ticked = ticked || row.ticked;
  state_.BtnExtract.enabled = ticked && !busy_;
}

std::u16string ExtractWizardFlow::ArchivePath() const {
  // No chosen backup gives an empty path. For example, folder_ "D:\Backups\" and the entry "Mail"
  // give "D:\Backups\Mail" plus the archive extension.
  if (state_.selected < 0) return {};
  return folder_ + state_.backups[state_.selected] + std::u16string(backup::kArchiveExtension);
}

// "Auswahl des Backups".

void ExtractWizardFlow::EditFolderExit(std::u16string_view folder) {
  state_.folder = std::u16string(folder);
  const std::u16string expanded = foundation::ExpandPath(platform_.system, folder, true);
  // The list is refilled when the field is cleared, when its expansion differs from the folder
  // last scanned, or when that scan found nothing. An unchanged folder with backups keeps its
  // selection.
  if (folder.empty() || expanded != folder_ || state_.backups.empty()) FillBackupList({});
  Buttons();
  view_.Refresh();
}

void ExtractWizardFlow::BtnChangeClick() {
  const std::optional<std::u16string> chosen = view_.ChooseFolder(viewer::kChooseFolder, folder_);
  // A cancelled chooser changes nothing.
  if (!chosen) return;
  state_.folder = foundation::WithBackslash(*chosen);
  FillBackupList({});
  Buttons();
  view_.Refresh();
}

void ExtractWizardFlow::BackupListChange(int index) {
  // Out-of-range indexes, including -1, are ignored and keep the current backup.
  if (index < 0 || index >= static_cast<int>(state_.backups.size())) return;
  state_.selected = index;
  ShowBackup();
  Buttons();
  view_.Refresh();
}

void ExtractWizardFlow::ProfileListChange(int index) {
  // Anything out of range means no profile.
  state_.profileIndex = index >= 0 && index < static_cast<int>(profiles_.size()) ? index : -1;
  Buttons();
  view_.Refresh();
}

void ExtractWizardFlow::FillBackupList(std::u16string_view select) {
  // folder_ takes the folder that ShowChoice returns. ArchivePath builds on it and EditFolderExit
  // compares against it, while state_.folder keeps the field's text.
  folder_ = viewer::ShowChoice(state_, viewer::ChooseBackupIn(platform_, state_.folder, select));
  ShowBackup();
}

void ExtractWizardFlow::ShowBackup() {
  // Every change of backup drops the unlocked password, so LeaveSelectCard asks again for the new
  // archive.
  passwordChecked_ = false;
  password_.clear();
  state_.date.clear();
  state_.size.clear();
  state_.version.clear();
  state_.comment.clear();
  if (state_.selected < 0) return;
  const std::u16string path = ArchivePath();
  if (!platform_.files.FileExists(path)) {
    ShowError(viewer::kBackupMissing);
    state_.selected = -1;
    return;
  }
  // The view is refreshed with busy set, which shows the wait cursor, before the summary is read.
  state_.busy = true;
  view_.Refresh();
  viewer::BackupSummary summary = viewer::SummarizeBackup(platform_, path);
  state_.busy = false;
  state_.date = std::move(summary.date);
  state_.size = std::move(summary.size);
  if (!summary.comment) {
    // A backup that cannot be read offers nothing: Next stays off.
    state_.comment = viewer::kArchiveDefect;
    ShowError(viewer::kArchiveDefect);
    state_.selected = -1;
    return;
  }
  // A comment without an Office version is shown as version "9".
  const std::u16string version = backup::ReadCommentValue(*summary.comment, u"Office", u"Version");
  state_.version = outlook::OutlookDisplayName(version.empty() ? u"9" : version, opening_.windowsCode);
  state_.comment =
      backup::DecodeCommentText(backup::ReadCommentValue(*summary.comment, u"BackupInfo", u"Comment"));
}

bool ExtractWizardFlow::LeaveSelectCard() {
  if (folder_.empty() || !platform_.files.FolderExists(folder_)) {
    ShowError(viewer::kFolderNotFound);
    view_.FocusControl(u"EditFolder");
    return false;
  }
  if (state_.selected < 0) return false;
  // The password is asked only once per chosen backup. A cancelled or failed unlock keeps the
  // wizard on this card.
  if (!passwordChecked_) {
    const std::optional<std::string> password = viewer::UnlockBackup(
        platform_, ArchivePath(), [this](archive::ZipReader& reader) { return view_.AskPassword(reader); });
    if (!password) return false;
    password_ = *password;
    passwordChecked_ = true;
  }
  return true;
}

// "Auswahl der Datendateien": the data files of the comment that the backup holds, all ticked.
void ExtractWizardFlow::EnterExtractCard() {
  // The target defaults to the desktop only while it is empty, so a folder typed or chosen earlier
  // is kept across visits.
  if (state_.target.empty()) {
    state_.target = foundation::WithBackslash(platform_.folders.Path(platform::ShellFolder::Desktop));
    targetFolder_ = state_.target;
  }
  state_.dataFiles.clear();
  state_.status.clear();
  state_.percent.clear();
  state_.progressPosition = 0;
  try {
    archive::ZipReader reader(archive::ArchivePorts::Of(platform_), ArchivePath());
    restore::RestoreSession facts;
    restore::ReadBackupFacts(facts, platform_.codePage.Decode(reader.Comment()), platform_.system);
    const char16_t decimal = platform_.locale.DecimalSeparator();
    for (const restore::DataFileItem& item : facts.dataFiles) {
      // Data files named in the comment but absent from the archive are left out.
      const std::optional<size_t> entry = restore::FindDataFileEntry(reader, item.path);
      if (!entry) continue;
      const uint64_t size = reader.Entries()[*entry].size;
      state_.dataFiles.push_back(
          {restore::DataFileCaption(item.path, size, decimal), item.path, item.index, true});
    }
  } catch (const std::exception&) {
    state_.dataFiles.clear();  // a backup that cannot be opened offers nothing
  }
}

void ExtractWizardFlow::DataFileClick(size_t row, bool ticked) {
  if (row >= state_.dataFiles.size()) return;
  state_.dataFiles[row].ticked = ticked;
  Buttons();
  view_.Refresh();
}

void ExtractWizardFlow::EditTargetExit(std::u16string_view folder) {
  state_.target = std::u16string(folder);
  // An empty field clears the target folder; otherwise its expanded form becomes the chooser's
  // start folder.
  targetFolder_ = folder.empty() ? std::u16string() : foundation::ExpandPath(platform_.system, folder, true);
  view_.Refresh();
}

void ExtractWizardFlow::BtnTargetClick() {
  const std::optional<std::u16string> chosen = view_.ChooseFolder(msg::kChooseTarget, targetFolder_);
  if (!chosen) return;
  // A chosen folder takes the same path as typed text, with a trailing backslash added.
  EditTargetExit(foundation::WithBackslash(*chosen));
}

// Navigation and closing.

void ExtractWizardFlow::BtnNextClick() {
  // Ignores clicks that reach the flow while Next is disabled or hidden.
  if (!state_.BtnNext.enabled || !state_.BtnNext.visible) return;
  // Leaving the select card can fail on a missing folder, no chosen backup or a cancelled
  // password; the wizard then stays on the card.
  if (state_.card != ExtractWizardCard::CardSelect || !LeaveSelectCard()) return;
  state_.card = ExtractWizardCard::CardExtract;
  state_.cardTitle = std::u16string(CardTitle(state_.card));
  EnterExtractCard();
  Buttons();
  view_.Refresh();
}

void ExtractWizardFlow::BtnBackClick() {
  if (!state_.BtnBack.enabled || state_.card == ExtractWizardCard::CardSelect) return;
  state_.card = ExtractWizardCard::CardSelect;
  state_.cardTitle = std::u16string(CardTitle(state_.card));
  Buttons();
  view_.Refresh();
}

void ExtractWizardFlow::BtnHelpClick() {
  view_.ShowHelp(msg::kHelpPage);
}

void ExtractWizardFlow::BtnCloseClick() {
  if (!busy_) {
    view_.CloseWizard();
    return;
  }
  // While busy, Close asks whether to stop, and only a Yes answer goes on.
  if (ShowMessage(msg::kStopQuestion, foundation::kMsgConfirmation, foundation::kBtnYesNo) !=
      platform::kIdYes)
    return;
  // The flag and the ended busy state are all that this does; the window stays open.
  stopRequested_ = true;
  busy_ = false;
  state_.BtnClose.caption = common::kClose;
  view_.Refresh();
}

bool ExtractWizardFlow::FormCloseQuery() {
  // While an extraction runs the window does not close. If it is busy, the stop question is
  // offered first, and the close is refused either way.
  if (!extracting_) return true;
  if (busy_) BtnCloseClick();
  return false;
}

int ExtractWizardFlow::ShowMessage(const std::u16string& text, uint32_t kind, uint32_t buttons) {
  // Every message box carries the product name as its caption.
  return foundation::ShowMessageBox(platform_.prompter, text, foundation::kProductName, kind, buttons);
}

void ExtractWizardFlow::ShowError(const std::u16string& text) {
  ShowMessage(text, foundation::kMsgError, foundation::kBtnOk);
}

}  // namespace zn::app::extractwizard
