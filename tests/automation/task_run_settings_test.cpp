/*
 * Tests RunSettingsOf, which merges a TaskFile with the stored settings into the values a run
 * uses. Task values that are set win, settings fill the gaps, and a folder-change setting replaces
 * the task's folders.
 */
#include <gtest/gtest.h>

#include "automation/TaskRunSettings.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "support/FakePlatform.h"

namespace zn::automation {
namespace {

namespace keys = foundation::keys;

class TaskRunSettingsTest : public testing::Test {
 protected:
  TaskRunSettingsTest() {
    task_.savePath = u"D:\\Sicherung\\";
    task_.savePathOpt = u"E:\\Kopie\\";
  }
  test::FakePlatform fake_;
  foundation::SettingsStore settings_{fake_.platform};
  TaskFile task_;
};

TEST_F(TaskRunSettingsTest, TaskValuesBeforeSettings) {
  settings_.WriteSettingInteger(keys::kCompression, 2);
  settings_.WriteSettingBool(keys::kTestBackup, false);
  // The task has no preferences, so compression and testBackup come from the settings, and
  // maxBackups, set by neither, comes out 0. The paths are copied unchanged.
  TaskRunSettings run = RunSettingsOf(fake_.platform, task_);
  EXPECT_EQ(run.maxBackups, 0);
  EXPECT_EQ(run.compression, 2);
  EXPECT_FALSE(run.testBackup);
  EXPECT_EQ(run.savePath, u"D:\\Sicherung\\");
  EXPECT_EQ(run.savePathOpt, u"E:\\Kopie\\");

  task_.maxBackups = 7;
  task_.compression = 42;
  task_.testBackup = true;
  run = RunSettingsOf(fake_.platform, task_);
  EXPECT_EQ(run.maxBackups, 7);
  // 42 is clamped to 9.
  EXPECT_EQ(run.compression, 9);
  EXPECT_TRUE(run.testBackup);
}

TEST_F(TaskRunSettingsTest, FolderChangeTakesTheFoldersFromTheSettings) {
  // With folder change on, the main save path is emptied. The second path is taken from the
  // setting, given a trailing backslash, and the folder is created.
  settings_.WriteSettingBool(keys::kDoFolderChange, true);
  settings_.WriteSettingString(keys::kBakFolderOpt, u"C:\\Zweitsicherung");
  TaskRunSettings run = RunSettingsOf(fake_.platform, task_);
  EXPECT_EQ(run.savePath, u"");
  EXPECT_EQ(run.savePathOpt, u"C:\\Zweitsicherung\\");
  EXPECT_TRUE(fake_.files.FolderExists(u"C:\\Zweitsicherung"));
}

}  // namespace
}  // namespace zn::automation
