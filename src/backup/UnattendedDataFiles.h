#pragma once
// The data files an unattended run saves ("FolderFileList"): every existing data file of the
// profile when the task file says "AllDataFiles", otherwise the files it lists. A listed file that
// no longer exists stops the run before any archive is written.

#include <string>
#include <vector>

#include "automation/TaskFile.h"
#include "backup/ArchiveMetadata.h"
#include "outlook/MailProfile.h"
#include "platform/FileSystem.h"

namespace zn::backup {

// "%s": the missing data file. The program ends after it.
inline constexpr std::u16string_view kMissingDataFile =
    u"FEHLER bei der automatisierten Sicherung!\r\n\r\nDie zu sichernde Datendatei %s ist nicht mehr "
    u"vorhanden!\r\n\r\nDamit Sie keinen Datenverlust erleiden, sollten Sie diese automatisierte Sicherung "
    u"entfernen und in Zentrova neu festlegen!";

struct UnattendedDataFiles {
  // In order, each once, with the number the comment gives it: the profile's numbering with
  // "AllDataFiles" (CommentDataFileNumber), else the task file's own.
  std::vector<CommentDataFile> files;
  std::u16string missing;  // the first listed file that does not exist; files is then empty
  // kMissingDataFile with the missing file; empty when nothing is missing.
  std::u16string Message() const;
};

// allDataFiles: the task file's "AllDataFiles" "ALL"; profile: its data files as read from the
// registry (used only then); listedFiles: the task file's "OutlookPST<n>" in file order (used
// otherwise).
UnattendedDataFiles ChooseUnattendedDataFiles(platform::FileSystem& files, bool allDataFiles,
                                              const outlook::MailProfile& profile,
                                              const std::vector<automation::TaskDataFile>& listedFiles);

}  // namespace zn::backup
