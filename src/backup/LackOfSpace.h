#pragma once
// An unattended run whose archive will not fit where it is to go (too little room, the 4 GiB
// limit of FAT32, a drive that does not answer) has nobody to choose another folder. Instead of the
// free-space dialog the shortage goes into the run's report file and the history log, the main
// window tells of the failure, and the run ends as failed.

#include <string>
#include <vector>

#include "backup/AfterRunContext.h"
#include "backup/AfterRunServices.h"
#include "backup/FinishBackup.h"
#include "backup/FreeSpaceCheck.h"

namespace zn::backup {

// The report lines that tell the shortage: the dialog's text, with the values it shows.
std::vector<std::u16string> ShortageLines(const FreeSpaceResult& space, char16_t decimalSeparator);

// Names the run as the archive would have been named (the report file takes that name), opens and
// closes its block of the history log with the status "FEHLER", notifies and saves the report.
FinishResult EndRunForLackOfSpace(AfterRunContext& run, const FreeSpaceResult& space,
                                  const AfterRunServices& services);

}  // namespace zn::backup
