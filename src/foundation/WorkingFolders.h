#pragma once
// The folders derived from settings: where backups go, the optional second backup folder and the
// working folder of runs. Each result is a full path with a trailing backslash.

#include <functional>
#include <string>

#include "foundation/SettingsStore.h"
#include "platform/Platform.h"

namespace zn::foundation {

// Message 64600: a configured folder cannot be created.
std::u16string FolderNotCreatedMessage(std::u16string_view folder);

// Whether a drive ("C:", "C", "C:\") or a UNC share or folder is reachable; a remembered network
// drive is reconnected without asking the user.
bool DriveAvailable(platform::Platform& platform, std::u16string_view drive);

class WorkingFolders {
 public:
  // openPreferences is called after message 64600, so that the user can correct the folders.
  WorkingFolders(platform::Platform& platform, SettingsStore& settings, std::function<void()> openPreferences = {})
      : platform_(platform), settings_(settings), openPreferences_(std::move(openPreferences)) {}

  // The backup folder (setting bakFolder, else Documents\zentrovas), created when missing; it
  // also becomes the process's current folder. With checkDrive an unreachable drive falls back
  // to the default folder.
  std::u16string BackupFolder(bool checkDrive);
  // The second backup folder; empty when not set, unreachable or not creatable.
  std::u16string OptionalBackupFolder();
  // The working folder of runs (setting tmpFolder, else the Windows temporary folder).
  std::u16string TempFolder();

 private:
  std::u16string ConfiguredFolder(std::u16string_view key);
  void ReportFolderProblem(const std::u16string& folder);

  platform::Platform& platform_;
  SettingsStore& settings_;
  std::function<void()> openPreferences_;
};

}  // namespace zn::foundation
