/*
 * Keeps the viewer's whole screen in state_ and changes it in response to user actions. Each
 * action that changes the folder or the selection runs FillList, which rebuilds the list from
 * state_.folder, before ShowBackup, which reads the selected entry and ends in view_.Refresh.
 * ShowBackup sets ProgPath to the expanded folder, and ArchivePath builds the selected file from
 * it. ReadArchive stores commentText_ and BackupedVersion, and ReadContents and ReadDataFiles read
 * them afterwards, so ReadArchive must run first.
 */
#include "app/viewer/BackupViewer.h"

#include <algorithm>

#include "app/viewer/BackupFolder.h"
#include "app/viewer/ElementPictures.h"
#include "app/viewer/OwnFilesOfBackup.h"
#include "app/viewer/ViewerMessages.h"
#include "backup/ArchiveMetadata.h"
#include "backup/BackupArchive.h"
#include "backup/BackupReport.h"
#include "backup/ElementTable.h"
#include "foundation/DateFormat.h"
#include "foundation/IniFileBytes.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/SizeFormat.h"
#include "outlook/OutlookInstall.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::app::viewer {
namespace {

constexpr int kFirstPictureLayout = 4;
constexpr int kOutlook2000 = 9, kOutlook2007 = 13, kOperaWithSpeedDial = 13;

// The name after the last backslash, cut at the last dot. A name without a dot stays whole,
// because rfind gives npos.
std::u16string NameWithoutExtension(std::u16string_view path) {
  std::u16string_view name = path.substr(path.find_last_of(u'\\') + 1);
  return std::u16string(name.substr(0, name.rfind(u'.')));
}

std::u16string FolderOf(std::u16string_view path) {
  return std::u16string(path.substr(0, path.find_last_of(u'\\') + 1));
}

}  // namespace

BackupViewer::BackupViewer(platform::Platform& platform, ViewerView& view, ViewerOpening opening)
    : platform_(platform), view_(view), opening_(std::move(opening)) {
  state_.operaCaption = kOperaDesign;
  ClearElementPictures(state_);
}

void BackupViewer::FormShow() {
  state_.caption = std::u16string(foundation::kProductName) +
                   text::Format(u" %s : ", {backup::kProgramVersionText}) + kViewerTitle;
  // The folder from the settings is kept until ShowBackup replaces ProgPath with the folder
  // actually shown.
  ProgPath = foundation::WithBackslash(opening_.backupFolder);
  // A backup named at start opens its own folder instead of the settings folder. The list itself
  // is filled later, in DeferredFill.
  state_.folder = opening_.fileToShow.empty() ? ProgPath : FolderOf(opening_.fileToShow);
  view_.Refresh();
}

void BackupViewer::DeferredFill() {
  FillList();
  // With exactly one backup, FillList has already selected it as the newest. Otherwise the start
  // file's name is looked up, and the newest stays selected if it is not found. For
  // "C:\B\x.zentrova" the wanted name is "x".
  if (state_.backups.size() != 1 && !opening_.fileToShow.empty()) {
    const std::u16string wanted = NameWithoutExtension(opening_.fileToShow);
    const auto found = std::find(state_.backups.begin(), state_.backups.end(), wanted);
    if (found != state_.backups.end()) state_.selected = static_cast<int>(found - state_.backups.begin());
  }
  ShowBackup();
}

void BackupViewer::DirEditExit(std::u16string_view folder) {
  // state_.folder is kept expanded by FillList, so typing the same folder again, with or without a
  // trailing backslash, reloads nothing.
  if (foundation::ExpandPath(platform_.system, folder, true) == state_.folder) return;
  state_.folder = std::u16string(folder);
  ClearDetails();
  FillList();
  ShowBackup();
}

void BackupViewer::ChangeFolderClick() {
  const std::optional<std::u16string> chosen = view_.AskFolder(kChooseFolder, state_.folder);
  // A cancelled folder dialog changes nothing.
  if (!chosen) return;
  state_.folder = *chosen;
  FillList();
  ShowBackup();
}

void BackupViewer::BackUpListChange(int index) {
  state_.selected = index;
  ShowBackup();
}

void BackupViewer::DeleteClick() {
  if (state_.selected < 0) return;
  if (foundation::ShowMessageBox(platform_.prompter, kConfirmDelete, u"", foundation::kMsgWarning,
                                 foundation::kBtnYesNo) != platform::kIdYes)
    return;
  const int old = state_.selected;
  // The path must be taken before FillList, which resets the selection.
  DeleteBackupFiles(platform_.files, ArchivePath());
  FillList();
  const int count = static_cast<int>(state_.backups.size());
  // Keeps the same position, clamped to the shorter list. Deleting the fourth of four leaves three
  // entries and selects index 2.
  state_.selected = count == 0 ? -1 : std::min(old, count - 1);
  view_.FocusList();
  ShowBackup();
}

void BackupViewer::PasswordClick() {
  if (state_.selected < 0) return;
  try {
    archive::ZipReader reader(archive::ArchivePorts::Of(platform_), ArchivePath());
    // Any answer other than Opens leaves the screen as it was. After Opens, ReadContents reads the
    // pictures, the own files and the data files again through this reader.
    if (view_.AskPassword(reader) != PasswordAnswer::Opens) return;
    ReadContents(reader);
  } catch (const std::exception&) {
    Error(kArchiveDefect);
  }
  // Runs even after an error, so the screen shows the state as it now stands.
  view_.Refresh();
}

void BackupViewer::FillList() {
  state_.backups.clear();
  // The list is cleared first, so a missing folder leaves an empty list with selected at -1.
  state_.selected = -1;
  state_.notice.clear();
  // Normalizes the folder to its expanded form with a trailing backslash. DirEditExit compares
  // against this form.
  state_.folder = foundation::ExpandPath(platform_.system, state_.folder, true);
  if (!platform_.files.FolderExists(state_.folder)) {
    state_.notice = kFolderMissing;
    return;
  }
  BackupListing listing = ListBackups(platform_.files, state_.folder);
  state_.backups = std::move(listing.names);
  // -1 when the folder holds no backups.
  state_.selected = listing.newest;
  if (state_.backups.empty()) state_.notice = kNoBackupFound;
}

void BackupViewer::ClearDetails() {
  state_.date.clear();
  state_.size.clear();
  state_.version.clear();
  state_.comment.clear();
  state_.profile.clear();
  state_.ownFiles.clear();
  state_.dataFiles.clear();
  state_.report.clear();
  state_.rawComment.clear();
  commentText_.clear();
  BackupedVersion = 0;
}

void BackupViewer::ShowBackup() {
  state_.passwordProtected = false;
  state_.passwordPanel = false;
  ClearElementPictures(state_);
  // ProgPath follows the folder that is shown, so ArchivePath points into it and not into the
  // settings folder.
  ProgPath = foundation::ExpandPath(platform_.system, state_.folder, true);
  ClearDetails();
  state_.canTest = state_.canDelete = state_.selected >= 0;
  if (state_.selected >= 0) {
    const std::u16string path = ArchivePath();
    ReadArchive(path);
    ReadLog(path);
    state_.rawComment = commentText_;
    // A missing or non-numeric Opera version counts as 0, which is below kOperaWithSpeedDial and
    // so gets the old caption.
    const int opera =
        text::ParseInt(backup::ReadCommentValue(commentText_, u"Browser", u"Opera")).value_or(0);
    state_.operaCaption =
        std::u16string(opera < kOperaWithSpeedDial ? backup::kOldOperaCaption : backup::kOperaCaption);
  }
  view_.Refresh();
}

void BackupViewer::ReadArchive(const std::u16string& path) {
  // The date comes from the file, so it is shown even when the archive cannot be opened.
  if (auto info = platform_.files.Stat(path))
    state_.date = foundation::FormatFileTime(platform_.locale, info->lastWrite);
  try {
    archive::ZipReader reader(archive::ArchivePorts::Of(platform_), path);
    state_.size = foundation::FormatSizeCompact(static_cast<int64_t>(reader.ArchiveSize()),
                                                platform_.locale.DecimalSeparator());
    if (reader.VolumeCount() > 1)
      state_.size += u" " + text::Format(kVolumeCount, {text::IntText(reader.VolumeCount())});
    commentText_ = platform_.codePage.Decode(reader.Comment());
    const std::u16string version = backup::ReadCommentValue(commentText_, u"Office", u"Version");
    BackupedVersion = text::ParseInt(version).value_or(0);
    // Without an Office version, version, comment and profile stay as ClearDetails left them.
    if (!version.empty()) {
      state_.version = outlook::OutlookDisplayName(version, opening_.windowsCode);
      state_.comment =
          backup::DecodeCommentText(backup::ReadCommentValue(commentText_, u"BackupInfo", u"Comment"));
      state_.profile =
          backup::DecodeCommentText(backup::ReadCommentValue(commentText_, u"Office", u"UserProfile"));
    }
    if (!reader.Entries().empty() && reader.Entries().front().encrypted) state_.passwordProtected = true;
    ReadContents(reader);
    // A layout number that is missing or not numeric is reported, but what was already read stays
    // on screen.
    if (!text::ParseInt(backup::ReadCommentValue(commentText_, u"Zentrova", u"VerBackupFile")))
      Error(kLayoutDefect);
  } catch (const std::exception&) {
    // Exceptions from the reader or from ReadContents, including those rethrown by ReadOwnFiles,
    // land here. The defect text is also shown as the comment.
    Error(kArchiveDefect);
    state_.comment = kArchiveDefect;
  }
}

// The element pictures with the own-file list, then the data files, whose rules and
// auto-complete entries travel inside them.
void BackupViewer::ReadContents(archive::ZipReader& reader) {
  const std::optional<int32_t> layout =
      text::ParseInt(backup::ReadCommentValue(commentText_, u"Zentrova", u"VerBackupFile"));
  // Pictures and the own-file list need an archive with entries and a layout of at least
  // kFirstPictureLayout. Data files are read in every case.
  if (!reader.Entries().empty() && layout && *layout >= kFirstPictureLayout) {
    ReadElementPictures(reader, commentText_, BackupedVersion, state_);
    ReadOwnFileList(reader);
  }
  ReadDataFiles(reader);
}

void BackupViewer::ReadDataFiles(archive::ZipReader& reader) {
  state_.dataFiles.clear();
  const char16_t decimal = platform_.locale.DecimalSeparator();
  for (const char16_t* mask : {u"*.pst", u"*.ost"}) {
    for (size_t index : reader.Find(mask)) {
      const archive::EntryInfo& entry = reader.Entries()[index];
      state_.dataFiles.push_back({std::u16string(entry.FileName()),
                                  foundation::FormatSizeCompact(static_cast<int64_t>(entry.size), decimal),
                                  std::u16string(entry.StoredPath())});
    }
  }
  // Sorted by name without regard to case, so .pst and .ost files end up mixed together.
  std::sort(state_.dataFiles.begin(), state_.dataFiles.end(), [](const DataFileRow& a, const DataFileRow& b) {
    return text::CompareNoCase(a.name, b.name) < 0;
  });
  if (state_.dataFiles.empty()) return;
  // Once data files exist, Filter and NICK are set to 1 by version alone, overwriting the flags
  // that ReadElementPictures set.
  if (BackupedVersion > kOutlook2000) state_.pictures[u"Filter"] = 1;
  if (BackupedVersion > kOutlook2007) state_.pictures[u"NICK"] = 1;
}

void BackupViewer::ReadOwnFileList(archive::ZipReader& reader) {
  OwnFiles files = ReadOwnFiles(reader, commentText_, platform_.codePage);
  // An encrypted list opens the password panel and leaves ownFiles empty, as ClearDetails left it.
  if (files.outcome == OwnFilesRead::Encrypted) {
    state_.passwordProtected = true;
    state_.passwordPanel = true;
    return;
  }
  state_.passwordPanel = false;
  state_.ownFiles = std::move(files.names);
}

void BackupViewer::ReadLog(const std::u16string& path) {
  std::string bytes;
  // Any nonzero result counts as no log; a placeholder framed by two separator lines is shown
  // instead.
  if (platform_.files.ReadAll(BackupLogPath(path), bytes) != 0) {
    state_.report = std::u16string(backup::kReportSeparator) + u"\r\n" + kNoLogText + u"\r\n" +
                    std::u16string(backup::kReportSeparator);
    return;
  }
  state_.report = foundation::DecodeIniFile(bytes, platform_.codePage).text;
}

void BackupViewer::Error(std::u16string_view text) {
  foundation::ShowMessageBox(platform_.prompter, std::u16string(text), u"", foundation::kMsgError,
                             foundation::kBtnOk);
}

std::u16string BackupViewer::ArchivePath() const {
  // at() throws std::out_of_range on an invalid selection. Every caller first checks that selected
  // is not negative.
  return ProgPath + state_.backups.at(static_cast<size_t>(state_.selected)) +
         std::u16string(backup::kArchiveExtension);
}

}  // namespace zn::app::viewer
