#pragma once
// A backup made for a Wine test by the unattended run, as a scheduled task would make it: the
// profile "Büro" with all its data files, into a folder that then is the backup folder of the
// settings.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "automation/TaskFile.h"
#include "backup/UnattendedBackup.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "support/Printing.h"

namespace zn::test {

// Returns the archive; taskPath is where the task file is written.
inline std::u16string BackUpUnattended(platform::Platform& platform, const outlook::TOutlookInstall& outlook,
                                       const std::u16string& taskPath, const std::u16string& backups,
                                       std::u16string_view password) {
  automation::TaskFile task;
  task.profileName = u"Büro";
  task.allDataFiles = true;
  task.savePath = backups;
  task.password = std::u16string(password);
  EXPECT_EQ(automation::WriteTaskFile(platform, taskPath, task), 0u);
  backup::UnattendedOptions options;
  options.outlook = outlook;
  backup::RunObserver observer;
  const backup::UnattendedResult result = backup::RunUnattendedBackup(platform, taskPath, options, observer);
  EXPECT_TRUE(result.okay) << PrintToString(result.message);
  foundation::SettingsStore(platform).WriteSettingString(foundation::keys::kBakFolder, backups);
  return result.archivePath;
}

}  // namespace zn::test
