#pragma once
// The state one backup run shares between its steps: the archive run itself and what follows it
// (test, placement, rotation, report file, history log).

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace zn::backup {

// A data file of the run as the archive holds it.
struct SavedDataFile {
  std::u16string path;  // original path, the entry's name
  uint64_t size = 0;    // size of the original when it was stored
};

struct RunState {
  // Set before the run.
  bool unattended = false;
  std::u16string taskFile;      // unattended: the task file's path
  std::u16string profile;       // the backed-up profile's name as in the registry
  std::u16string backupFolder;  // with trailing backslash
  std::u16string secondFolder;  // second backup folder, empty when none
  std::u16string tempFolder;    // with trailing backslash
  std::u16string password;      // empty: not encrypted
  int compression = 5;
  bool testBackup = true;  // test after the run
  int keepBackups = 0;     // unattended: the task's number of backups to keep; 0 = setting
  bool fullReport = false;

  // Filled by the run.
  std::u16string Datum;  // "yyyy-mm-dd_hh-nn-ss"
  std::chrono::system_clock::time_point started{};
  bool IsBackupOkay = true;
  bool AllZipStop = false;
  bool cancelledBeforeStart = false;
  bool MoveAfterZip = false;
  std::u16string archivePath;  // where the run writes the archive (temp or backup folder)
  std::u16string finalPath;    // where the archive ends up (backup folder)
  uint64_t BackupFileSizeAfterComplete = 0;
  uint32_t RemNumDisks = 0;
  std::vector<SavedDataFile> dataFiles;
  std::vector<std::u16string> lockedFiles;  // files skipped because another program held them
  bool copiedToSecondFolder = false;
};

}  // namespace zn::backup
