#pragma once
// The data-file step of a restore: every chosen data file of the backup extracted into its
// target's folder under a temporary name and checked there; only then does it take the place of a
// file of that name, which is kept as "<name>bak". A failed, cancelled or full-disk extraction
// leaves the old file as it was. Then the profile's entries are pointed at the file.

#include <optional>
#include <string>

#include "restore/RestoreArchive.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

// The default data file of the staged profile (empty when it has none); nullopt without staging.
std::optional<std::u16string> StagedDefaultDataFile(RestoreContext& run);

// staged: the backed-up profile lies in the staging key (its entries are carried over from there).
// Sets PSTFilesCorrectInstalled, MainFileCopied, MainFileRenamed and the "DataFiles" picture.
void RestoreDataFiles(RestoreContext& run, RestoreArchive& archive, bool staged);

}  // namespace zn::restore
