// zentrova-cli backup under Wine: the unattended backup of a task file over the real registry and
// files of the prefix, as a scheduled task runs it. The program reads the real registry, so the
// fixture is written there, over keys set aside for the test, and removed afterwards.
#include <gtest/gtest.h>

#include "Win32Fixtures.h"
#include "archive/ZipReader.h"
#include "automation/TaskFile.h"
#include "backup/ArchiveMetadata.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/SettingsStore.h"
#include "outlook/InstallationProbes.h"
#include "outlook/OfficeKeys.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32System.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "text/Utf.h"

namespace zn::backup {
namespace {

class Win32BackupCli : public testing::Test {
 protected:
  // Writes an Outlook preference value and a 300000-byte data file. It then installs Outlook with
  // a profile whose only data file is that file, all in the real registry under the keys set
  // aside.
  void SetUp() override {
    reg_.WriteString(foundation::kRootCurrentUser, u"Software\\Microsoft\\Office\\16.0\\Outlook\\Preferences",
                     u"PreviewPane", u"1");
    tmp_.Write(u"Büro.pst", std::string(300000, 'p'));
    test::InstallOutlookWithProfile(registry_, system_, {{tmp_ / u"Büro.pst", u"Persönliche Ordner"}});
  }
  // The task backs up all data files of profile Büro into Sicherungen, keeping 3 backups, at
  // compression 5, with a test of the archive. The disk-space test passes an empty password.
  std::u16string WriteTask(std::u16string_view password) {
    automation::TaskFile task;
    task.profileName = u"Büro";
    task.allDataFiles = true;
    task.savePath = tmp_ / u"Sicherungen\\";
    task.password = std::u16string(password);
    task.maxBackups = 3;
    task.compression = 5;
    task.testBackup = true;
    const std::u16string path = tmp_ / u"Büro.zvt";
    EXPECT_EQ(automation::WriteTaskFile(platform::Win32Platform(), path, task), 0u);
    return path;
  }

  // Runs the built CLI with its program path quoted and the given arguments appended, and returns
  // the exit code and output.
  test::ChildResult Cli(const std::u16string& arguments) {
    return test::RunChild(test::Quoted(test::BuiltProgram(u"src\\cli\\zentrova-cli.exe")) + u" " + arguments,
                          {}, 180000);
  }
  // The output is UTF-8 bytes, so the expected text is converted before the search.
  static bool Has(const test::ChildResult& run, std::u16string_view text) {
    return run.output.find(text::ToUtf8(text)) != std::string::npos;
  }
  // Returns the rest of the line after label, or empty if label is absent. E.g. the output
  // Bericht: X.log followed by CR LF gives X.log. With no line break after the label, end is npos
  // and substr takes the rest of the output.
  static std::u16string After(const test::ChildResult& run, std::u16string_view label) {
    const std::string key = text::ToUtf8(label);
    const size_t at = run.output.find(key);
    if (at == std::string::npos) return {};
    const size_t end = run.output.find_first_of("\r\n", at);
    return text::FromUtf8(run.output.substr(at + key.size(), end - at - key.size()));
  }

  // What the program reads: the Outlook installation, the profile and the program's settings.
  test::RealKeysSetAside keys_{{{foundation::kRootLocalMachine, outlook::ProbeKey(1)},
                                {foundation::kRootLocalMachine, u"Software\\Microsoft\\Office\\16.0"},
                                {foundation::kRootCurrentUser, u"Software\\Microsoft\\Office\\16.0"},
                                {foundation::kRootCurrentUser, foundation::kVendorKey}}};
  platform::Win32Registry registry_;
  platform::Win32System system_;
  // reg_ is built from registry_ and system_, which must be declared before it.
  foundation::RegistryHelpers reg_{registry_, system_};
  test::TempFolder tmp_;
};

// Where the archive is left for 7-Zip, which ctest runs on it afterwards (backup_archive_7zip).
const char16_t kForSevenZip[] = u"tests\\backup\\cli_backup.zentrova";

TEST_F(Win32BackupCli, BacksUpTheTaskAndLeavesArchiveReportAndHistory) {
  // Removes any copy left by an earlier run, so 7-Zip sees only the archive this run copies at the
  // end.
  platform::Win32Platform().files.RemoveFile(test::BuiltProgram(kForSevenZip));
  const std::u16string task = WriteTask(u"Geheim");
  auto run = Cli(u"backup " + test::Quoted(task));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Has(run, u"Status: Backup war ERFOLGREICH!")) << run.output;
  EXPECT_TRUE(Has(run, u"Dateien erfolgreich getestet!")) << run.output;

  // The archive path printed by the CLI must start with the Sicherungen folder and Büro_; rfind at
  // position 0 tests for that prefix.
  const std::u16string archivePath = After(run, u"Sicherungsdatei: ");
  EXPECT_EQ(archivePath.rfind(tmp_ / u"Sicherungen\\Büro_", 0), 0u) << run.output;
  archive::ZipReader reader(archive::ArchivePorts::Of(platform::Win32Platform()), archivePath);
  reader.SetPassword("Geheim");
  EXPECT_TRUE(reader.Test().ok());
  bool hasPst = false;
  // Entries are named by the full path of their source file.
  for (const auto& entry : reader.Entries()) hasPst |= entry.name == tmp_ / u"Büro.pst";
  EXPECT_TRUE(hasPst);
  // The archive comment is stored in the system code page and is decoded before its values are
  // read.
  const std::u16string comment = platform::Win32Platform().codePage.Decode(reader.Comment());
  EXPECT_EQ(ReadCommentValue(comment, u"Office", u"UserProfile"), u"Büro");
  EXPECT_EQ(ReadCommentValue(comment, u"DataFiles", u"OutlookPST0"), tmp_ / u"Büro.pst");
  EXPECT_EQ(ReadCommentValue(comment, u"ZNTPrefs", u"OptEMail"), u"1");

  const std::u16string report = After(run, u"Bericht: ");
  // The report path is the archive path with its 9-character .zentrova cut off and .log added,
  // e.g. Büro_x.zentrova gives Büro_x.log.
  EXPECT_EQ(report, archivePath.substr(0, archivePath.size() - 9) + u".log");
  std::string bytes;
  ASSERT_EQ(platform::Win32Platform().files.ReadAll(report, bytes), 0u);
  // UTF-16 little-endian byte-order mark.
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  std::string history;
  ASSERT_EQ(platform::Win32Platform().files.ReadAll(tmp_ / u"Sicherungen\\Zentrova.log", history), 0u);
  EXPECT_NE(history.find("Sicherung: automatisiert"), std::string::npos) << history;
  EXPECT_NE(history.find("Status   : OK"), std::string::npos) << history;
  // Overwrites the copy that 7-Zip checks afterwards.
  EXPECT_TRUE(platform::Win32Platform().files.CopyTo(archivePath, test::BuiltProgram(kForSevenZip), true));
}

// A task whose archive would not fit on its drive, as a scheduled run at night meets it: no question
// waits for an answer; the report and the history log say why, and the exit code is a failure.
TEST_F(Win32BackupCli, TooLittleRoomEndsWithReportAndHistoryInsteadOfAQuestion) {
  // The data file is made too large for the archive to fit on the drive.
  test::WriteOversizedFile(tmp_ / u"Büro.pst");
  const std::u16string task = WriteTask(u"");
  auto run = Cli(u"backup " + test::Quoted(task));
  // Exit code 1 marks the failed backup, and the message names the target folder.
  EXPECT_EQ(run.exitCode, 1) << run.output;
  const std::u16string folder = tmp_ / u"Sicherungen\\";
  EXPECT_TRUE(
      Has(run, u"Es ist nicht genügend Speicherplatz frei, um die Daten in " + folder + u" abzulegen!"))
      << run.output;
  EXPECT_TRUE(Has(run, u"Status: Backup war NICHT erfolgreich!")) << run.output;
  const std::u16string report = After(run, u"Bericht: ");
  // A report is still written into the target folder and the history records FEHLER, but no
  // archive is left there.
  EXPECT_EQ(report.rfind(folder + u"Büro_", 0), 0u) << run.output;
  EXPECT_TRUE(platform::Win32Platform().files.FileExists(report)) << run.output;
  std::string history;
  ASSERT_EQ(platform::Win32Platform().files.ReadAll(folder + u"Zentrova.log", history), 0u);
  EXPECT_NE(history.find("Status   : FEHLER"), std::string::npos) << history;
  EXPECT_TRUE(platform::Win32Platform().files.List(folder, u"*.zentrova").empty());
}

TEST_F(Win32BackupCli, AMissingTaskFileOrDataFileEndsWithoutAnArchive) {
  // A task file that does not exist ends with exit code 1 and its own message.
  auto missing = Cli(u"backup " + test::Quoted(tmp_ / u"fehlt.zvt"));
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(Has(missing, u"Die angegebene Parameter-Datei wurde nicht gefunden!")) << missing.output;

  automation::TaskFile task;
  task.profileName = u"Büro";
  // The task names one data file, at index 0, that does not exist.
  task.dataFiles = {{0, tmp_ / u"weg.pst"}};
  task.savePath = tmp_ / u"Sicherungen\\";
  ASSERT_EQ(automation::WriteTaskFile(platform::Win32Platform(), tmp_ / u"weg.zvt", task), 0u);
  auto gone = Cli(u"backup " + test::Quoted(tmp_ / u"weg.zvt"));
  EXPECT_EQ(gone.exitCode, 1);
  EXPECT_TRUE(
      Has(gone, u"Die zu sichernde Datendatei " + (tmp_ / u"weg.pst") + u" ist nicht mehr vorhanden!"))
      << gone.output;
  // No archive appears in the target folder.
  EXPECT_TRUE(platform::Win32Platform().files.List(tmp_ / u"Sicherungen", u"*.zentrova").empty());
}

}  // namespace
}  // namespace zn::backup
