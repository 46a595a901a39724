/*
 * Fills an automation task file from the wizard's choices, expanding each folder path and taking
 * the optional second backup folder and the remaining preferences from the settings.
 */
#include "app/wizard/WizardTaskFile.h"

#include "foundation/Paths.h"
#include "foundation/SettingsStore.h"
#include "foundation/WorkingFolders.h"

namespace zn::app::wizard {

automation::TaskFile WizardTaskFile(platform::Platform& platform, const WizardSelection& selection,
                                    bool allDataFiles, bool closeEdge) {
  automation::TaskFile task;
  task.profileName = selection.profile.ProfilName;
  task.allDataFiles = allDataFiles;
  // The data-file list is filled only when not all data files are chosen; otherwise it stays empty
  // and only the flag is set.
  if (!allDataFiles)
    for (const auto& file : backup::CommentDataFiles(selection.dataFiles))
      task.dataFiles.push_back({file.n, file.path});
  task.tempPath = foundation::ExpandPath(platform.system, selection.tempFolder, true);
  task.savePath = foundation::ExpandPath(platform.system, selection.backupFolder, true);
  foundation::SettingsStore settings(platform);
  const std::u16string second = foundation::WorkingFolders(platform, settings).OptionalBackupFolder();
  // An empty second folder leaves savePathOpt unset.
  if (!second.empty()) task.savePathOpt = foundation::ExpandPath(platform.system, second, true);
  task.password = selection.password;
  task.closeEdge = closeEdge;
  for (const auto& [key, ticked] : selection.elements.FileKeyTicks()) task.SetTick(key, ticked);
  automation::TaskPrefsFromSettings(platform, task);
  return task;
}

}  // namespace zn::app::wizard
