#pragma once
// The data files an unattended run saves ("FolderFileList"): every existing data file of the
// profile when the task file says "AllDataFiles", otherwise the files it lists. A listed file that
// no longer exists stops the run before any archive is written.

#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace zn::backup {

// "%s": the missing data file. The program ends after it.
inline constexpr std::u16string_view kMissingDataFile =
    u"FEHLER bei der automatisierten Sicherung!\r\n\r\nDie zu sichernde Datendatei %s ist nicht mehr "
    u"vorhanden!\r\n\r\nDamit Sie keinen Datenverlust erleiden, sollten Sie diese automatisierte Sicherung "
    u"entfernen und in Zentrova neu festlegen!";

struct UnattendedDataFiles {
  std::vector<std::u16string> files;  // in order, each once
  std::u16string missing;             // the first listed file that does not exist; files is then empty
  // kMissingDataFile with the missing file; empty when nothing is missing.
  std::u16string Message() const;
};

// allDataFiles: the task file's "AllDataFiles" "ALL"; profileFiles: the profile's data files as
// read from the registry (used only then); listedFiles: the task file's "OutlookPST<n>" paths in
// file order (used otherwise).
UnattendedDataFiles ChooseUnattendedDataFiles(platform::FileSystem& files, bool allDataFiles,
                                              const std::vector<std::u16string>& profileFiles,
                                              const std::vector<std::u16string>& listedFiles);

}  // namespace zn::backup
