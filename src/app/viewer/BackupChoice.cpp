/*
 * Makes for the wizards the same choice the viewer makes. ChooseBackupIn expands the folder field,
 * lists its backups through ListBackups, and preselects the named one or else the newest. Path
 * turns that selection back into the archive file. SummarizeBackup and UnlockBackup each open that
 * file with a ZipReader of their own: the first for date, size and comment, the second for the
 * password of the entries.
 */
#include "app/viewer/BackupChoice.h"

#include "app/viewer/BackupFolder.h"
#include "app/viewer/ViewerMessages.h"
#include "backup/BackupArchive.h"
#include "foundation/DateFormat.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/SizeFormat.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::app::viewer {

std::u16string BackupChoice::Path() const {
  // A selection of -1, or one past the list, gives an empty path instead of indexing out of range.
  if (selected < 0 || selected >= static_cast<int>(names.size())) return {};
  return folder + names[selected] + std::u16string(backup::kArchiveExtension);
}

BackupChoice ChooseBackupIn(platform::Platform& platform, std::u16string_view folderField,
                            std::u16string_view select) {
  BackupChoice choice;
  // An empty field leaves the folder empty and sets no notice.
  if (folderField.empty()) return choice;
  choice.folder = foundation::ExpandPath(platform.system, folderField, true);
  if (!platform.files.FolderExists(choice.folder)) {
    choice.notice = kFolderMissing;
    return choice;
  }
  BackupListing listing = ListBackups(platform.files, choice.folder);
  choice.names = std::move(listing.names);
  choice.selected = listing.newest;
  // A select that is not among the names keeps the newest. Matching is exact, including case.
  for (size_t i = 0; i < choice.names.size(); ++i)
    if (!select.empty() && choice.names[i] == select) choice.selected = static_cast<int>(i);
  if (choice.names.empty()) choice.notice = kNoBackupFound;
  return choice;
}

BackupSummary SummarizeBackup(platform::Platform& platform, const std::u16string& path) {
  BackupSummary summary;
  // The date comes from the file itself, so it is filled even when the archive cannot be read.
  if (auto info = platform.files.Stat(path))
    summary.date = foundation::FormatFileTime(platform.locale, info->lastWrite);
  try {
    archive::ZipReader reader(archive::ArchivePorts::Of(platform), path);
    const char16_t decimal = platform.locale.DecimalSeparator();
    summary.size = foundation::FormatSizeCompact(static_cast<int64_t>(reader.ArchiveSize()), decimal);
    if (reader.VolumeCount() > 1)
      summary.size += u" " + text::Format(kVolumeCount, {text::IntText(reader.VolumeCount())});
    summary.comment = platform.codePage.Decode(reader.Comment());
  } catch (const std::exception&) {
    // An unreadable archive gives nullopt for the comment; size keeps whatever was set before the
    // failure.
    summary.comment.reset();
  }
  return summary;
}

std::optional<std::string> UnlockBackup(platform::Platform& platform, const std::u16string& path,
                                        const AskArchivePassword& ask) {
  auto error = [&](const char16_t* text) {
    foundation::ShowMessageBox(platform.prompter, text, foundation::kProductName, foundation::kMsgError,
                               foundation::kBtnOk);
  };
  try {
    archive::ZipReader reader(archive::ArchivePorts::Of(platform), path);
    // Only the first entry decides. An archive with no entries, or with a plain first entry, gets
    // an empty password and no prompt.
    if (reader.Entries().empty() || !reader.Entries().front().encrypted) return std::string();
    const PasswordAnswer answer = ask(reader);
    if (answer == PasswordAnswer::Wrong) error(kWrongPassword);
    // Wrong was already reported above. Any other answer that is not Opens, such as a cancelled
    // prompt, returns nullopt without a message.
    if (answer != PasswordAnswer::Opens) return std::nullopt;
    return reader.Password();
  } catch (const std::exception&) {
    // A reader that cannot open the file, or an exception thrown from ask, ends here with the
    // defect message.
    error(kArchiveDefect);
    return std::nullopt;
  }
}

}  // namespace zn::app::viewer
