// The steps after a run on the real file system: a split, encrypted archive built in the temp
// folder is tested, moved with its volumes into the backup folder, and the oldest read-only,
// hidden backups there are removed.
#include <gtest/gtest.h>
#include <windows.h>

#include "AfterRunFixture.h"
#include "archive/ZipWriter.h"
#include "backup/FinishBackup.h"
#include "backup/HistoryLog.h"
#include "foundation/SettingsStore.h"
#include "platform/win32/Wide.h"
#include "platform/win32/Win32Platform.h"
#include "support/Printing.h"
#include "support/RegistrySandbox.h"
#include "support/TempFolder.h"

namespace zn::backup::test {
namespace {

// Runs FinishBackup against real folders below a TempFolder. The platform's prompter is overridden
// by a ScriptedPrompter, whose shown() list the test checks afterwards.
class Win32AfterRun : public testing::Test {
 protected:
  // Creates the backup and temp folders and fills the run state. Datum and archivePath carry the
  // same timestamp, and the placed archive is looked for in the backup folder under that name.
  void SetUp() override {
    CreateDirectoryW(platform::Wide(backup_).c_str(), nullptr);
    CreateDirectoryW(platform::Wide(temp_).c_str(), nullptr);
    state_.profile = u"Outlook";
    state_.backupFolder = backup_;
    state_.tempFolder = temp_;
    state_.password = u"Geheim";
    state_.unattended = true;
    state_.Datum = u"2026-12-12_10-30-00";
    state_.started = std::chrono::system_clock::now();
    state_.archivePath = temp_ + u"Outlook_2026-12-12_10-30-00.zentrova";
  }

  // GetFileAttributesW returns INVALID_FILE_ATTRIBUTES for a missing path, so this is true for
  // existing files and folders alike.
  bool Exists(const std::u16string& path) {
    return GetFileAttributesW(platform::Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  // Members are built in declaration order: backup_ and temp_ need tmp_, platform_ needs adapters_
  // and prompter_, and report_ and run_ need the members above them, so reordering them breaks
  // construction.
  zn::test::RegistrySandbox sandbox_;
  zn::test::TempFolder tmp_;
  std::u16string backup_ = tmp_ / u"Sicherung\\";
  std::u16string temp_ = tmp_ / u"Temp\\";
  platform::Win32Adapters adapters_;
  zn::test::ScriptedPrompter prompter_;
  platform::Platform platform_ = platform::Overridden(adapters_.Bind(), {.prompter = &prompter_});
  RunState state_;
  RecordingObserver observer_;
  BackupReport report_{observer_};
  AfterRunContext run_{platform_, state_, report_, observer_};
};

TEST_F(Win32AfterRun, SplitArchiveIsTestedMovedAndOldBackupsRotated) {
  const std::u16string pst = tmp_ / u"Outlook.pst";
  // 3 MiB of bytes computed from the index. With level 0 and a 1 MiB volume size, the archive
  // needs more than two volumes, which the assertion after Close requires.
  std::string data(3 << 20, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 31 + i / 4093);
  tmp_.Write(u"Outlook.pst", data);
  archive::WriterOptions options;
  options.password = "Geheim";
  options.volumeSize = 1 << 20;
  options.level = 0;
  archive::ZipWriter writer(archive::ArchivePorts::Of(platform_), state_.archivePath, options);
  writer.SetComment("[Zentrova]\r\nVerBackupFile=3\r\n");
  ASSERT_TRUE(writer.AddFile(pst, pst));
  writer.Close();
  ASSERT_GT(writer.VolumeCount(), 2u);
  state_.dataFiles = {{pst, data.size()}};

  // Four older backups, dated 1 to 4 December, each with one extra volume ending in 001 and each
  // file marked read-only and hidden.
  for (int day = 1; day <= 4; ++day) {
    std::u16string old =
        backup_ + u"Outlook_2026-12-0" + std::u16string(1, u'0' + day) + u"_10-00-00.zentrova";
    for (const std::u16string& file : {old, old + u"001"}) {
      platform_.files.WriteAll(file, "alt");
      SetFileAttributesW(platform::Wide(file).c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    }
  }
  // The limit is 3, with four old backups plus the new one. The three newest stay (the new one,
  // day 3 and day 4), so days 1 and 2 and their volumes must be gone afterwards.
  foundation::SettingsStore(platform_).WriteSettingInteger(u"maxBackups", 3);
  // The start entry lets FinishBackup close the history block, which must end with the OK status
  // line and the dashed line.
  LogHistory(run_, HistoryEntry::Start, u"11.20");

  FinishInput input;
  input.archiveWritten = true;
  input.finished = state_.started + std::chrono::seconds(20);
  FinishResult result = FinishBackup(run_, input, {});

  EXPECT_TRUE(result.okay) << zn::test::PrintToString(report_.Text());
  EXPECT_TRUE(report_.Text().find(u"Dateien erfolgreich getestet!") != std::u16string::npos);
  const std::u16string placed = backup_ + u"Outlook_2026-12-12_10-30-00.zentrova";
  EXPECT_TRUE(Exists(placed));
  // Volume n gets the suffix 00n, e.g. n = 1 gives 001. Each volume must exist in the backup
  // folder and be gone from the temp folder.
  for (uint32_t n = 1; n < writer.VolumeCount(); ++n) {
    std::u16string suffix = u"00" + std::u16string(1, static_cast<char16_t>(u'0' + n));
    EXPECT_TRUE(Exists(placed + suffix)) << n;
    EXPECT_FALSE(Exists(state_.tempFolder + u"Outlook_2026-12-12_10-30-00.zentrova" + suffix)) << n;
  }
  for (int day = 1; day <= 4; ++day) {
    std::u16string old =
        backup_ + u"Outlook_2026-12-0" + std::u16string(1, u'0' + day) + u"_10-00-00.zentrova";
    EXPECT_EQ(Exists(old), day >= 3) << day;
    EXPECT_EQ(Exists(old + u"001"), day >= 3) << day;
  }
  std::string log = tmp_.Read(u"Sicherung\\Outlook_2026-12-12_10-30-00.log");
  ASSERT_GE(log.size(), 2u);
  // The report log starts with the UTF-16 little-endian byte-order mark.
  EXPECT_EQ(log.substr(0, 2), "\xFF\xFE");
  std::string history = tmp_.Read(u"Sicherung\\Zentrova.log");
  EXPECT_TRUE(history.ends_with("Status   : OK\r\n--------------------------\r\n")) << history;
  EXPECT_TRUE(result.closeWizard);
  // An unattended run must finish without showing any prompt.
  EXPECT_TRUE(prompter_.shown().empty());
}

}  // namespace
}  // namespace zn::backup::test
