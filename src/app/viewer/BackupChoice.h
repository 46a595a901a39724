#pragma once
// The choice of one backup in a folder, as the restore and extract wizards offer it: the folder's
// backups with the notice below the list, what the chosen one says of itself (date, size over its
// volumes, comment), and the password its entries need.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ArchivePassword.h"
#include "archive/ZipReader.h"
#include "platform/Platform.h"

namespace zn::app::viewer {

inline constexpr char16_t kBackupMissing[] = u"Das von Ihnen gewählte Backup ist nicht vorhanden!";
inline constexpr char16_t kFolderNotFound[] = u"Der angegebene Backup-Ordner existiert nicht!";
inline constexpr char16_t kWrongPassword[] =
    u"Das angegebene Passwort ist nicht korrekt!\rDas Backup konnte nicht entschlüsselt werden!";

struct BackupChoice {
  std::u16string folder;              // expanded, with trailing backslash; empty for an empty field
  std::vector<std::u16string> names;  // without ".zentrova", sorted
  int selected = -1;
  std::u16string notice;  // red below the list: the folder is missing or holds no backup

  // The chosen backup's file; empty when none is chosen.
  std::u16string Path() const;
};

// The backups of the folder the field names; select names the one to choose, else the newest.
BackupChoice ChooseBackupIn(platform::Platform& platform, std::u16string_view folderField,
                            std::u16string_view select);

// Shows the choice in a wizard's state (its list, selection and notice; the folder field stays as
// typed) and returns the expanded folder.
template <typename State>
std::u16string ShowChoice(State& state, BackupChoice choice) {
  state.backups = std::move(choice.names);
  state.selected = choice.selected;
  state.notice = std::move(choice.notice);
  return std::move(choice.folder);
}

struct BackupSummary {
  std::u16string date;  // the file's date
  std::u16string size;  // over all volumes, followed by "[n Dateien]" when there are several
  // The archive comment, decoded from the code page; nullopt when the archive cannot be read.
  std::optional<std::u16string> comment;
};

BackupSummary SummarizeBackup(platform::Platform& platform, const std::u16string& path);

// The password of the backup's entries: empty when the first entry is not encrypted; otherwise
// ask prompts for it. nullopt when the prompt was cancelled, the password is wrong or the archive
// cannot be read; the last two are told through the prompter.
using AskArchivePassword = std::function<PasswordAnswer(archive::ZipReader&)>;
std::optional<std::string> UnlockBackup(platform::Platform& platform, const std::u16string& path,
                                        const AskArchivePassword& ask);

}  // namespace zn::app::viewer
