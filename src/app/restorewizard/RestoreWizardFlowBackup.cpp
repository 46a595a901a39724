// "1 Auswahl des Backups": the backups of a folder, what the chosen one says of itself, the tests
// of the 1:1 image and the password.
#include "app/restorewizard/ImageChecks.h"
#include "app/restorewizard/ProgramVersion.h"
#include "app/restorewizard/RestoreWizardFlow.h"
#include "app/restorewizard/RestoreWizardMessages.h"
#include "app/viewer/BackupChoice.h"
#include "app/viewer/ViewerMessages.h"
#include "archive/EntryName.h"
#include "backup/ArchiveMetadata.h"
#include "backup/BackupArchive.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::app::restorewizard {

namespace msg = messages;

std::u16string RestoreWizardFlow::ArchivePath() const {
  // Empty while nothing is selected; folder_ already ends in a backslash, so the name and the
  // extension are appended directly.
  if (state_.selected < 0) return {};
  return folder_ + state_.backups[state_.selected] + std::u16string(backup::kArchiveExtension);
}

void RestoreWizardFlow::EditFolderExit(std::u16string_view folder) {
  const std::u16string expanded = foundation::ExpandPath(platform_.system, folder, true);
  // Leaving the field unchanged keeps the list and its selection, as long as the list is not
  // empty.
  if (expanded == folder_ && !state_.backups.empty()) return;
  // The field keeps the text as typed; FillBackupList sets folder_ from the choice it makes.
  state_.folder = std::u16string(folder);
  FillBackupList({});
  view_.Refresh();
}

void RestoreWizardFlow::BtnChangeClick() {
  const std::optional<std::u16string> file = view_.AskBackupFile(msg::kBackupFilter, folder_);
  if (!file) return;
  state_.folder = std::u16string(archive::FolderPart(*file));
  std::u16string name(archive::BareName(*file));
  // Removes as many trailing characters as the extension has; a name no longer than the extension
  // is passed whole, and FillBackupList preselects it.
  if (name.size() > backup::kArchiveExtension.size())
    name.resize(name.size() - backup::kArchiveExtension.size());
  FillBackupList(name);
  view_.Refresh();
}

void RestoreWizardFlow::BackupListChange(int index) {
  // Out-of-range indices, such as -1 for no selection, are ignored.
  if (index < 0 || index >= static_cast<int>(state_.backups.size())) return;
  state_.selected = index;
  ShowBackup();
  view_.Refresh();
}

void RestoreWizardFlow::FillBackupList(std::u16string_view select) {
  // ShowChoice fills the list and the selection in state_ and returns the folder used.
  folder_ = viewer::ShowChoice(state_, viewer::ChooseBackupIn(platform_, state_.folder, select));
  ShowBackup();
}

void RestoreWizardFlow::ShowBackup() {
  // Everything describing the previous backup is cleared first, so a missing or unreadable archive
  // leaves empty fields and Next disabled; the password must also be checked again for the new
  // backup.
  backupChanged_ = true;
  passwordChecked_ = false;
  state_.date.clear();
  state_.size.clear();
  state_.version.clear();
  state_.comment.clear();
  state_.imageProfile.clear();
  state_.versionTestPicture = state_.completenessTestPicture = -1;
  imageTestsPassed_ = false;
  layout_ = 0;
  state_.BtnNext.enabled = false;
  if (state_.selected < 0) return;
  const std::u16string path = ArchivePath();
  if (!platform_.files.FileExists(path)) {
    ShowError(viewer::kBackupMissing);
    return;
  }
  // The busy state is rendered before the archive is read and is cleared only after the tests.
  state_.busy = true;
  view_.Refresh();
  ReadComment(path);
  if (Mode(RestoreWizardMode::ProfileImage)) ImageTests();
  state_.BtnNext.enabled = NextAllowedOnBackup();
  state_.busy = false;
}

bool RestoreWizardFlow::NextAllowedOnBackup() const {
  // In 1:1 mode Next also needs both image tests to pass.
  return state_.selected >= 0 && (!Mode(RestoreWizardMode::ProfileImage) || imageTestsPassed_);
}

void RestoreWizardFlow::ReadComment(const std::u16string& path) {
  // The session is replaced, keeping only the temp folder and the report flag, so no value from
  // the previously chosen backup survives.
  restore::RestoreSession fresh;
  fresh.ZNTempDir = session_.ZNTempDir;
  fresh.fullReport = session_.fullReport;
  session_ = std::move(fresh);
  session_.archivePath = path;
  session_.BackupPath = folder_;
  // The program's own version is the fallback and is replaced only by a parsable version from the
  // comment; a newer version only triggers a warning.
  programVersion_ = std::u16string(backup::kProgramVersionText);
  viewer::BackupSummary summary = viewer::SummarizeBackup(platform_, path);
  state_.date = std::move(summary.date);
  state_.size = std::move(summary.size);
  // Without a readable comment the archive counts as defective, and the backed-up Office version
  // is set to "9".
  if (!summary.comment) {
    state_.comment = viewer::kArchiveDefect;
    session_.BackupedOfficeVersion = u"9";
    return;
  }
  const std::u16string& comment = *summary.comment;
  session_.comment = comment;
  const std::u16string made = backup::ReadCommentValue(comment, u"Zentrova", u"Version");
  if (ProgramVersionNumber(made)) programVersion_ = made;
  if (ProgramVersionNumber(programVersion_).value_or(0) > *ProgramVersionNumber(backup::kProgramVersionText))
    ShowMessage(
        text::Format(msg::kNewerProgram, {programVersion_, std::u16string(backup::kProgramVersionText)}),
        foundation::kMsgWarning, foundation::kBtnOk);
  restore::ReadBackupFacts(session_, comment, platform_.system);
  // The Outlook version and the comment are shown only when the comment has an Office version.
  if (!backup::ReadCommentValue(comment, u"Office", u"Version").empty()) {
    state_.version = outlook::OutlookDisplayName(session_.BackupedOfficeVersion, opening_.windowsCode);
    state_.comment = backup::DecodeCommentText(backup::ReadCommentValue(comment, u"BackupInfo", u"Comment"));
  }
  const std::optional<int32_t> layout =
      text::ParseInt(backup::ReadCommentValue(comment, u"Zentrova", u"VerBackupFile"));
  // A missing or unparsable value leaves 0 and shows the layout error.
  layout_ = layout.value_or(0);
  if (!layout) ShowError(viewer::kLayoutDefect);
}

void RestoreWizardFlow::ImageTests() {
  state_.imageProfile = backup::DecodeCommentText(session_.BackupedProfile);
  // A layout that is too old only shows the error; the tests still run and decide.
  if (LayoutTooOldForImage(layout_))
    ShowError(text::Format(msg::kOldLayoutForImage, {foundation::kProductName}));
  const bool versions =
      ImageVersionsCompatible(layout_, session_.BackupedVersion(), opening_.outlook.Version);
  const bool complete = ImageComplete(layout_, session_.comment);
  // 1 shows a passed test and 0 a failed one; ShowBackup resets both to -1.
  state_.versionTestPicture = versions ? 1 : 0;
  state_.completenessTestPicture = complete ? 1 : 0;
  imageTestsPassed_ = versions && complete;
}

bool RestoreWizardFlow::LeaveBackupCard() {
  // The folder is checked first, then the password, which is asked once per chosen backup until
  // ShowBackup clears passwordChecked_; a refused password keeps the card.
  if (folder_.empty() || !platform_.files.FolderExists(folder_)) {
    ShowError(viewer::kFolderNotFound);
    view_.FocusControl(u"EditFolder");
    return false;
  }
  if (state_.selected < 0) return false;
  if (!passwordChecked_) {
    const std::optional<std::string> password = viewer::UnlockBackup(
        platform_, ArchivePath(), [this](archive::ZipReader& reader) { return view_.AskPassword(reader); });
    if (!password) return false;
    session_.ZipPassword = *password;
    passwordChecked_ = true;
  }
  // The computer is described again on each leave, with the password already stored in the
  // session.
  restore::DescribeThisComputer(session_, platform_, opening_.outlook);
  return true;
}

}  // namespace zn::app::restorewizard
