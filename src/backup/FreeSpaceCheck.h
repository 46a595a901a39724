#pragma once
// Whether the archive of a backup will fit where it is written: the expected archive size, the
// 4 GiB limit of FAT32 drives and the free space of the backup and temp drives. The wizard shows
// the dialogs; an unattended run reports the texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "platform/Volumes.h"

namespace zn::backup {

inline constexpr uint64_t kFat32FileLimit = 4ull << 30;

// The archive size to expect for sources of the given size at a compression level of 0 to 9.
uint64_t ExpectedArchiveSize(uint64_t sourceBytes, int compressionLevel);

// Whether the volume of the folder is formatted with FAT32.
bool IsFat32(platform::Volumes& volumes, std::u16string_view folder);

enum class FreeSpaceOutcome {
  Fits,
  Unreachable,    // the free space of a folder's drive cannot be read
  Fat32TooLarge,  // 4 GiB or more on a FAT32 drive
  NotEnoughSpace,
};

struct FreeSpaceResult {
  FreeSpaceOutcome outcome = FreeSpaceOutcome::Fits;
  std::u16string folder;   // the folder that failed
  uint64_t freeBytes = 0;  // of that folder's drive
  uint64_t expectedBytes = 0;
  std::u16string message;   // the warning dialog's text; empty when there is none
  std::u16string cardText;  // the red line of the last selection card
  bool ok() const { return outcome == FreeSpaceOutcome::Fits; }
};

// Checks the backup folder and, when it lies on another drive, the temp folder (folders with
// trailing backslash). volumeSize is the largest volume of a split archive, 0 for one file: the
// 4 GiB limit of FAT32 applies to each file of the set.
FreeSpaceResult CheckFreeSpace(platform::Volumes& volumes, std::u16string_view backupFolder,
                               std::u16string_view tempFolder, uint64_t sourceBytes, int compressionLevel,
                               uint64_t volumeSize);

struct BackupJob;
struct RunState;

// The check of a prepared run: its sources, compression and volume size, its backup and temp
// folders.
FreeSpaceResult CheckFreeSpace(platform::Platform& platform, const BackupJob& job, const RunState& state);

// The captions of the values a shortage is told with, in the free-space dialog and the report.
inline constexpr char16_t kShortageFolderCaption[] = u"Backup-Ordner:";
inline constexpr char16_t kShortageFreeCaption[] = u"Freier Speicherplatz:";
inline constexpr char16_t kShortageExpectedCaption[] = u"Zu erwartende Größe des Backups:";

// The answer for a folder whose drive does not answer (no free bytes to be read).
FreeSpaceResult UnreachableFolder(std::u16string folder);

// The hint when a folder is chosen on a FAT32 drive; nullopt on other drives.
std::optional<std::u16string> Fat32Hint(platform::Volumes& volumes, std::u16string_view folder);
inline constexpr char16_t kFat32HintKey[] = u"again_swfolders";

}  // namespace zn::backup
