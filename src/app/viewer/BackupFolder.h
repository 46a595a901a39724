#pragma once
// The backups of a folder as the viewer lists them, and the removal of one backup with its
// volume files and its log.

#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace zn::app::viewer {

struct BackupListing {
  std::vector<std::u16string> names;  // without ".zentrova", sorted
  int newest = -1;                    // by file date; on equal dates the first
};

// folder: with trailing backslash.
BackupListing ListBackups(platform::FileSystem& files, std::u16string_view folder);

// The log of a backup: next to the archive, ".log" in place of ".zentrova".
std::u16string BackupLogPath(const std::u16string& archivePath);

// The archive, then its volumes archivePath + "001", "002", ... as long as they exist, then the
// log (".log" in place of ".zentrova"). Missing files are skipped.
void DeleteBackupFiles(platform::FileSystem& files, const std::u16string& archivePath);

}  // namespace zn::app::viewer
