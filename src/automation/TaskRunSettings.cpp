/*
 * Combines a task file's Prefs with the program's settings into the values an unattended run uses.
 */
#include "automation/TaskRunSettings.h"

#include <algorithm>

#include "foundation/Preferences.h"
#include "foundation/SettingKeys.h"
#include "foundation/WorkingFolders.h"

namespace zn::automation {

TaskRunSettings RunSettingsOf(platform::Platform& platform, const TaskFile& task) {
  foundation::SettingsStore settings(platform);
  foundation::Preferences preferences(settings);
  TaskRunSettings run;
  // A missing maxBackups becomes 0, which leaves the count to the settings.
  run.maxBackups = task.maxBackups.value_or(0);
  run.compression = std::clamp(task.compression.value_or(preferences.CompressionLevel()), 0, 9);
  run.testBackup = task.testBackup.value_or(preferences.TestBackup());
  // On this path savePath stays empty, and the task's own folders are ignored.
  if (settings.ReadSettingBool(foundation::keys::kDoFolderChange)) {
    run.savePathOpt = foundation::WorkingFolders(platform, settings).OptionalBackupFolder();
    return run;
  }
  run.savePath = task.savePath;
  run.savePathOpt = task.savePathOpt;
  return run;
}

}  // namespace zn::automation
