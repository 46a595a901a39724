/*
 * Estimates the archive size from the source size and compression level, and checks that estimate
 * against the drives the archive will be written to. CheckFreeSpace first reads the free bytes of
 * the backup folder and of the temp folder when that lies on another drive. It then tests the
 * FAT32 file limit on the backup drive and the free space of each drive, and returns the first
 * failure it finds. The overload taking a job gathers these inputs from the prepared run;
 * UnreachableFolder and Fat32Hint give the texts for a single folder.
 */
#include "backup/FreeSpaceCheck.h"

#include <algorithm>
#include <cmath>

#include "backup/BackupJob.h"
#include "backup/RunPreparation.h"
#include "backup/RunState.h"
#include "foundation/Paths.h"
#include "text/Case.h"
#include "text/Format.h"

namespace zn::backup {

namespace {

// The root of the folder's drive, the drive part followed by a backslash, for
// Volumes::Information.
std::u16string RootOf(std::u16string_view folder) {
  return foundation::DrivePart(folder) + u"\\";
}

std::vector<std::u16string> FoldersToCheck(std::u16string_view backupFolder, std::u16string_view tempFolder) {
  // The temp folder is added only when it is set and lies on a drive other than the backup
  // folder's, compared without case; on the same drive one reading covers both.
  std::vector<std::u16string> folders{std::u16string(backupFolder)};
  if (!tempFolder.empty() &&
      !text::EqualsNoCase(foundation::DrivePart(backupFolder), foundation::DrivePart(tempFolder)))
    folders.emplace_back(tempFolder);
  return folders;
}

FreeSpaceResult Failed(FreeSpaceOutcome outcome, const std::u16string& folder) {
  FreeSpaceResult result;
  result.outcome = outcome;
  result.folder = folder;
  return result;
}

}  // namespace

uint64_t ExpectedArchiveSize(uint64_t sourceBytes, int compressionLevel) {
  // The divisor grows with the level: level 0 gives 1.4 and level 9 gives 1.9, so 19 GB of sources
  // at level 9 are expected to make a 10 GB archive, rounded to the nearest byte.
  double divisor = compressionLevel / 18.0 + 1.4;
  return static_cast<uint64_t>(std::llround(static_cast<double>(sourceBytes) / divisor));
}

FreeSpaceResult UnreachableFolder(std::u16string folder) {
  FreeSpaceResult result = Failed(FreeSpaceOutcome::Unreachable, folder);
  result.cardText = text::Format(u"Das Verzeichnis %s ist nicht erreichbar!", {folder});
  return result;
}

bool IsFat32(platform::Volumes& volumes, std::u16string_view folder) {
  auto info = volumes.Information(RootOf(folder));
  // A volume whose information cannot be read counts as not FAT32.
  return info && text::EqualsNoCase(info->fileSystem, u"FAT32");
}

FreeSpaceResult CheckFreeSpace(platform::Volumes& volumes, std::u16string_view backupFolder,
                               std::u16string_view tempFolder, uint64_t sourceBytes, int compressionLevel,
                               uint64_t volumeSize) {
  const auto folders = FoldersToCheck(backupFolder, tempFolder);
  std::vector<uint64_t> free;
  for (const auto& folder : folders) {
    free.push_back(volumes.FreeBytes(folder));
    // A reading of 0 free bytes counts as an unreachable drive and ends the check at that folder,
    // before the FAT32 and space tests.
    if (free.back() != 0) continue;
    return UnreachableFolder(folder);
  }
  const uint64_t expected = ExpectedArchiveSize(sourceBytes, compressionLevel);
  // For a split archive only the largest volume has to stay under the FAT32 limit. An expected 6
  // GiB with 2 GiB volumes tests 2 GiB and passes; a volume size above the estimate tests the
  // estimate.
  const uint64_t largestFile = volumeSize > 0 ? std::min(expected, volumeSize) : expected;
  // Only the backup folder's drive is tested for FAT32, never the temp drive.
  if (largestFile >= kFat32FileLimit && IsFat32(volumes, backupFolder)) {
    FreeSpaceResult result = Failed(FreeSpaceOutcome::Fat32TooLarge, folders[0]);
    result.expectedBytes = expected;
    result.message = text::Format(
        u"Der von Ihnen ausgewählte Datenträger %s ist mit dem Dateisystem FAT32 formatiert und kann somit "
        u"nur "
        u"einzelne Dateien mit einer maximalen Größe von 4GB aufnehmen.\r\rDie Größe Ihrer Sicherungsdatei "
        u"wird "
        u"diesen Wert überschreiten, so dass es nicht möglich ist, diese Datei auf dem Datenträger "
        u"abzulegen. "
        u"Geben Sie daher einen anderen Datenträger an!",
        {foundation::DrivePart(backupFolder)});
    result.cardText = u"Die Datei kann nicht auf dem Laufwerk abgelegt werden!";
    return result;
  }
  for (size_t i = 0; i < folders.size(); ++i) {
    // Each drive must hold the whole expected archive; the first one short of it is reported with
    // its free and expected bytes.
    if (free[i] >= expected) continue;
    FreeSpaceResult result = Failed(FreeSpaceOutcome::NotEnoughSpace, folders[i]);
    result.freeBytes = free[i];
    result.expectedBytes = expected;
    result.cardText = text::Format(u"Es ist nicht genügend Speicherplatz frei, um die Daten in %s abzulegen!",
                                   {folders[i]});
    return result;
  }
  FreeSpaceResult fits;
  fits.expectedBytes = expected;
  return fits;
}

FreeSpaceResult CheckFreeSpace(platform::Platform& platform, const BackupJob& job, const RunState& state) {
  return CheckFreeSpace(platform.volumes, state.backupFolder, state.tempFolder,
                        SourceBytes(platform.files, job), state.compression, job.volumeSize);
}

std::optional<std::u16string> Fat32Hint(platform::Volumes& volumes, std::u16string_view folder) {
  if (!IsFat32(volumes, folder)) return std::nullopt;
  return text::Format(
      u"Beachten Sie, dass der von Ihnen ausgewählte Datenträger mit dem Dateisystem %s formatiert ist und "
      u"somit "
      u"nur Dateien mit einer Maximalgröße von 4GB aufnehmen kann.\r\rWird die Größe überschritten, sollten "
      u"Sie in "
      u"den Einstellungen der Software die Datei-Splitfunktion verwenden!",
      {u"FAT32"});
}

}  // namespace zn::backup
