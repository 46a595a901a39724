/*
 * Builds the automation task file from the wizard's selection. It takes the profile name, the
 * ticked data files unless all are to be saved, the expanded temp and backup folders, an optional
 * second backup folder read from the settings, the password, the close flag and the element ticks.
 * The preferences are taken from the settings last.
 */
#include "app/backupwizard/WizardTaskFile.h"

#include "foundation/Paths.h"
#include "foundation/SettingsStore.h"
#include "foundation/WorkingFolders.h"

namespace zn::app::wizard {

automation::TaskFile WizardTaskFile(platform::Platform& platform, const WizardSelection& selection,
                                    bool allDataFiles, bool closeEdge) {
  automation::TaskFile task;
  task.profileName = selection.profile.ProfilName;
  task.allDataFiles = allDataFiles;
  // A symbolic link is kept as the profile names it; the unattended run follows it again.
  for (const backup::DataFileEntry& entry : selection.dataFiles) {
    // When allDataFiles is set, dataFiles stays empty. Otherwise each ticked entry goes in under
    // its number, with the link path used whenever it is not empty.
    if (!allDataFiles && entry.ticked)
      task.dataFiles.push_back({entry.number, entry.linkPath.empty() ? entry.path : entry.linkPath});
  }
  task.tempPath = foundation::ExpandPath(platform.system, selection.tempFolder, true);
  task.savePath = foundation::ExpandPath(platform.system, selection.backupFolder, true);
  foundation::SettingsStore settings(platform);
  const std::u16string second = foundation::WorkingFolders(platform, settings).OptionalBackupFolder();
  // An empty second folder leaves savePathOpt untouched.
  if (!second.empty()) task.savePathOpt = foundation::ExpandPath(platform.system, second, true);
  task.password = selection.password;
  task.closeEdge = closeEdge;
  for (const auto& [key, ticked] : selection.elements.FileKeyTicks()) task.SetTick(key, ticked);
  automation::TaskPrefsFromSettings(platform, task);
  return task;
}

}  // namespace zn::app::wizard
