/*
 * Handles the files of backups in one folder. ListBackups finds the archives and picks the newest.
 * BackupLogPath places the report next to an archive. DeleteBackupFiles removes an archive, its
 * numbered volumes and that report.
 */
#include "app/viewer/BackupFolder.h"

#include <algorithm>

#include "backup/BackupArchive.h"
#include "backup/ReportFile.h"
#include "text/Case.h"
#include "text/Numbers.h"

namespace zn::app::viewer {
namespace {

std::u16string VolumeSuffix(int n) {
  std::u16string digits = text::IntText(n);
  // Pads to three digits: 7 gives "007", 1234 stays "1234".
  return std::u16string(digits.size() < 3 ? 3 - digits.size() : 0, u'0') + digits;
}

}  // namespace

BackupListing ListBackups(platform::FileSystem& files, std::u16string_view folder) {
  std::vector<platform::FileInfo> found;
  for (platform::FileInfo& info : files.List(folder, u"*.zentrova")) {
    // Folders are dropped, and the extension is checked again without regard to case.
    if (!info.IsFolder() && text::EndsWithNoCase(info.name, backup::kArchiveExtension))
      found.push_back(std::move(info));
  }
  // Sorting is in plain code-unit order, so it is case-sensitive: "Z" sorts before "a".
  std::sort(found.begin(), found.end(),
            [](const platform::FileInfo& a, const platform::FileInfo& b) { return a.name < b.name; });
  BackupListing listing;
  uint64_t newestTime = 0;
  for (const platform::FileInfo& info : found) {
    // The newest < 0 test takes the first file even when its date is 0. The strict > keeps the
    // earlier name when dates are equal.
    if (listing.newest < 0 || info.lastWrite > newestTime) {
      listing.newest = static_cast<int>(listing.names.size());
      newestTime = info.lastWrite;
    }
    listing.names.push_back(info.name.substr(0, info.name.size() - backup::kArchiveExtension.size()));
  }
  return listing;
}

std::u16string BackupLogPath(const std::u16string& archivePath) {
  // Without a backslash, npos + 1 wraps to 0, so only the report name remains.
  return archivePath.substr(0, archivePath.find_last_of(u'\\') + 1) + backup::ReportFileName(archivePath);
}

void DeleteBackupFiles(platform::FileSystem& files, const std::u16string& archivePath) {
  if (files.FileExists(archivePath)) files.RemoveFile(archivePath);
  // Stops at the first missing number: with 001 and 002 present but no 003, a 004 is left in
  // place.
  for (int n = 1; files.FileExists(archivePath + VolumeSuffix(n)); ++n)
    files.RemoveFile(archivePath + VolumeSuffix(n));
  const std::u16string log = BackupLogPath(archivePath);
  if (files.FileExists(log)) files.RemoveFile(log);
}

}  // namespace zn::app::viewer
