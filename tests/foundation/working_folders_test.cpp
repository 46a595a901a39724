/*
 * Tests WorkingFolders over a fake platform and a SettingsStore. Each test writes folder settings
 * and then asks for the backup, optional backup or temporary folder. It checks the returned path
 * (always with a trailing backslash), the folders created, the current folder, messages shown and
 * how often the preferences callback ran. The fake platform provides the documents, temporary and
 * registry data that the fallbacks use.
 */
#include <gtest/gtest.h>

#include "foundation/SettingKeys.h"
#include "foundation/WorkingFolders.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::foundation {
namespace {

class WorkingFoldersTest : public testing::Test {
 protected:
  test::FakePlatform fake_;
  SettingsStore settings_{fake_.platform};
  int preferencesOpened_ = 0;
  // The callback only counts how often WorkingFolders asks to open the preferences; it is declared
  // after settings_ and the counter so both exist before it is built.
  WorkingFolders folders_{fake_.platform, settings_, [this] { ++preferencesOpened_; }};
};

TEST_F(WorkingFoldersTest, BackupFolderDefaultsToDocumentsAndBecomesCurrent) {
  // With no setting, the backup folder is a subfolder of the documents folder; it is created and
  // made current without any message.
  EXPECT_EQ(folders_.BackupFolder(true), u"C:\\Users\\Anna\\Documents\\zentrovas\\");
  EXPECT_TRUE(fake_.files.FolderExists(u"C:\\Users\\Anna\\Documents\\zentrovas"));
  EXPECT_EQ(fake_.files.CurrentFolder(), u"C:\\Users\\Anna\\Documents\\zentrovas\\");
  EXPECT_TRUE(fake_.prompter.shown().empty());
}

TEST_F(WorkingFoldersTest, BackupFolderExpandsVariables) {
  fake_.system.environment[u"USERPROFILE"] = u"C:\\Users\\Anna";
  settings_.WriteSettingString(keys::kBakFolder, u"%USERPROFILE%\\Sicherungen");
  EXPECT_EQ(folders_.BackupFolder(true), u"C:\\Users\\Anna\\Sicherungen\\");
  EXPECT_TRUE(fake_.files.FolderExists(u"C:\\Users\\Anna\\Sicherungen"));
}

// An unreachable drive with checking on falls back to the default silently.
TEST_F(WorkingFoldersTest, UnreachableDriveFallsBackOnlyWhenChecked) {
  settings_.WriteSettingString(keys::kBakFolder, u"Q:\\Backup");
  EXPECT_EQ(folders_.BackupFolder(true), u"C:\\Users\\Anna\\Documents\\zentrovas\\");
  EXPECT_TRUE(fake_.prompter.shown().empty());

  // With checking off, the configured path is returned as given. One foreground warning is shown,
  // and the preferences callback runs once.
  EXPECT_EQ(folders_.BackupFolder(false), u"Q:\\Backup\\");
  ASSERT_EQ(fake_.prompter.shown().size(), 1u);
  EXPECT_EQ(fake_.prompter.shown()[0].text,
            u"Der Ordner Q:\\Backup\\ konnte nicht angelegt werden. Rufen Sie die Einstellungen der Software auf und "
            u"stellen Sie sicher, dass die dort angegebenen Ordnerangaben korrekt sind!");
  EXPECT_EQ(fake_.prompter.shown()[0].caption, u"Zentrova");
  EXPECT_EQ(fake_.prompter.shown()[0].flags, platform::kMbSetForeground | platform::kMbIconExclamation);
  EXPECT_EQ(preferencesOpened_, 1);
}

// A drive letter remembered in the registry with a remote path is reconnected before use. The
// share is handed over without its trailing backslash, and the configured folder is kept.
TEST_F(WorkingFoldersTest, RememberedNetworkDriveIsReconnected) {
  settings_.WriteSettingString(keys::kBakFolder, u"N:\\Backup\\");
  settings_.registry().WriteString(kRootCurrentUser, u"Network\\N", u"RemotePath", u"\\\\nas\\backup\\");
  fake_.volumes.reachableShares.push_back(u"\\\\nas\\backup");
  fake_.files.AddFolder(u"N:\\Backup");
  EXPECT_EQ(folders_.BackupFolder(true), u"N:\\Backup\\");
  ASSERT_EQ(fake_.volumes.connections.size(), 1u);
  EXPECT_EQ(fake_.volumes.connections[0].first, u"N:");
  EXPECT_EQ(fake_.volumes.connections[0].second, u"\\\\nas\\backup") << "without the trailing backslash";
}

// The optional folder is empty when unset, on an unreachable drive, or when it cannot be created
// under a parent that refuses writes. Otherwise it is created and returned. No case shows a
// message.
TEST_F(WorkingFoldersTest, OptionalFolderIsEmptyUnlessUsable) {
  EXPECT_EQ(folders_.OptionalBackupFolder(), u"");
  settings_.WriteSettingString(keys::kBakFolderOpt, u"Q:\\Zweit");
  EXPECT_EQ(folders_.OptionalBackupFolder(), u"");
  settings_.WriteSettingString(keys::kBakFolderOpt, u"C:\\Zweit");
  EXPECT_EQ(folders_.OptionalBackupFolder(), u"C:\\Zweit\\");
  EXPECT_TRUE(fake_.files.FolderExists(u"C:\\Zweit"));
  fake_.files.DenyWrites(u"C:\\");
  settings_.WriteSettingString(keys::kBakFolderOpt, u"C:\\Gesperrt");
  EXPECT_EQ(folders_.OptionalBackupFolder(), u"");
  EXPECT_TRUE(fake_.prompter.shown().empty());
}

// An unset, uncreatable or unreachable temporary folder falls back to the system's temporary
// folder, and the preferences are never opened.
TEST_F(WorkingFoldersTest, TempFolderFallsBackToTheWindowsTemporaryFolder) {
  EXPECT_EQ(folders_.TempFolder(), u"C:\\Users\\Anna\\AppData\\Local\\Temp\\");
  settings_.WriteSettingString(keys::kTmpFolder, u"C:\\Arbeit");
  EXPECT_EQ(folders_.TempFolder(), u"C:\\Arbeit\\");
  fake_.files.DenyWrites(u"C:\\");
  settings_.WriteSettingString(keys::kTmpFolder, u"C:\\Gesperrt");
  EXPECT_EQ(folders_.TempFolder(), u"C:\\Users\\Anna\\AppData\\Local\\Temp\\");
  settings_.WriteSettingString(keys::kTmpFolder, u"Q:\\Weg");
  EXPECT_EQ(folders_.TempFolder(), u"C:\\Users\\Anna\\AppData\\Local\\Temp\\");
  EXPECT_EQ(preferencesOpened_, 0);
}

// A drive may be written with or without colon or backslash and in lowercase. A share or folder
// counts only if it exists. Empty and blank input are unavailable.
TEST(DriveAvailable, LettersSharesAndFolders) {
  test::FakePlatform fake;
  fake.files.AddFolder(u"\\\\nas\\share");
  struct Case {
    std::u16string drive;
    bool available;
  } cases[] = {
      {u"C:", true},  {u"c", true},          {u"C:\\", true},          {u"Q:", false},
      {u"", false},   {u"   ", false},       {u"\\\\nas\\share\\", true}, {u"\\\\nas\\other", false},
      {u"C:\\Users\\Anna\\Documents", true}, {u"C:\\Fehlt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(DriveAvailable(fake.platform, c.drive), c.available) << test::PrintToString(c.drive);
  EXPECT_TRUE(fake.volumes.connections.empty()) << "no remembered connection, nothing to reconnect";
}

}  // namespace
}  // namespace zn::foundation
