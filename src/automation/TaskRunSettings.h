#pragma once
// What an unattended run takes from its task file, completed from the program's settings.

#include <string>

#include "automation/TaskFile.h"
#include "platform/Platform.h"

namespace zn::automation {

struct TaskRunSettings {
  int maxBackups = 0;  // the task's number of backups to keep; below 1 the settings decide
  int compression = 5;
  bool testBackup = true;
  std::u16string savePath;  // empty: the backup folder of the settings
  std::u16string savePathOpt;
};

// "Compression" and "testBackup" from the task when present, else from the settings; the level
// is kept within 0..9. With the setting "DoFolderChange" on, the task's folders are not used: the
// backup folder comes from the settings (savePath empty) and the second folder is the settings'
// second backup folder (created when missing, empty when it cannot be).
TaskRunSettings RunSettingsOf(platform::Platform& platform, const TaskFile& task);

}  // namespace zn::automation
