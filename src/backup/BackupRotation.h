#pragma once
// Removing outdated backups: of the archives of one base name in a folder, only the newest ones
// are kept, with their volumes and report files.

#include <optional>
#include <string_view>

#include "backup/AfterRunContext.h"

namespace zn::backup {

// How many archives to keep: the task's number in unattended runs when at least 1, else the
// setting, else 3.
int BackupsToKeep(const RunState& state, std::optional<int> maxBackupsSetting);

// Deletes the oldest archives "<folder><baseName>_????-??-??*.zentrova" beyond keep (at least 1),
// never the archive at keepPath.
void RotateBackups(AfterRunContext& run, std::u16string_view folder, std::u16string_view baseName, int keep,
                   std::u16string_view keepPath);

}  // namespace zn::backup
