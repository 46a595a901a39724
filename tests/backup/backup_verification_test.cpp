// The test of a written archive: real archives written by the archive engine into the in-memory
// platform, sound, damaged, with a data file of the wrong size and without metadata.
#include <gtest/gtest.h>

#include "AfterRunFixture.h"
#include "archive/ZipWriter.h"
#include "backup/BackupVerification.h"
#include "backup/OpenWithRetry.h"
#include "support/Printing.h"

namespace zn::backup::test {
namespace {

// These are the names the fixture writes and the tests expect in report lines; kMetadata is the
// minimal comment a sound archive carries, including VerBackupFile.
const std::u16string kArchive = u"D:\\Sicherung\\Outlook_2026-12-12_10-30-00.zentrova";
const std::u16string kPst = u"C:\\Users\\Anna\\Outlook.pst";
constexpr size_t kPstSize = 64 * 1024;
constexpr char kMetadata[] = "[Zentrova]\r\nVerBackupFile=3\r\nProfil=Outlook\r\n";

// Builds deterministic content of kPstSize bytes from each byte's position.
std::string PstBytes() {
  std::string bytes(kPstSize, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  return bytes;
}

// Writes a real archive into the in-memory platform: the data file stored at level 0, a second
// entry from memory, and the given comment. It then records the password and the expected data
// file size in the run state, where TestBackup reads them.
struct VerificationFixture : AfterRunFixture {
  explicit VerificationFixture(std::string password = {}, std::string comment = kMetadata) {
    fake.files.AddFile(kPst, PstBytes());
    archive::WriterOptions options;
    options.level = 0;
    options.password = password;
    archive::ZipWriter writer(archive::ArchivePorts::Of(fake.platform), kArchive, options);
    writer.SetComment(comment);
    EXPECT_TRUE(writer.AddFile(kPst, kPst));
    writer.AddFromMemory(u"zntprefs.zip", "innen");
    writer.Close();
    // Each password byte becomes one UTF-16 unit, which suits ASCII passwords like the one used
    // here.
    state.password = std::u16string(password.begin(), password.end());
    state.dataFiles = {{kPst, kPstSize}};
  }

  // Flips one archive byte in place. With level 0 the byte lies in the stored file data, so
  // reading that entry fails its check.
  void Damage() {
    std::string bytes = fake.files.Content(kArchive);
    bytes[20000] ^= 0x55;  // inside the data of the first entry, the data file
    fake.files.AddFile(kArchive, bytes);
  }

  bool LastStatusIs(std::u16string_view text, StatusColour colour) const {
    return !observer.statuses.empty() && observer.statuses.back().first == text &&
           observer.statuses.back().second == colour;
  }
};

TEST(TestBackup, ASoundArchivePasses) {
  VerificationFixture f;
  // A sound archive yields exactly these report lines, marks the state as okay, and ends with a
  // success status and a final percentage of -1.
  EXPECT_TRUE(TestBackup(f.run, kArchive));
  EXPECT_TRUE(f.state.IsBackupOkay);
  const std::vector<std::u16string> expected{
      u"Überprüfung des Backups auf Fehler:",
      u"\r\nDateigrößenvergleich",
      u" Dateiname: C:\\Users\\Anna\\Outlook.pst\r\n Größe der gesicherten Datei: 65536",
      u" Größe der originalen Datei : 65536\r\n OK",
      u"\r\nDateien erfolgreich getestet!",
      u"Backup war ERFOLGREICH!"};
  EXPECT_EQ(f.report.Lines(), expected) << zn::test::PrintToString(f.report.Text());
  EXPECT_TRUE(f.LastStatusIs(u"Status: Dateien erfolgreich getestet!", StatusColour::Success));
  EXPECT_EQ(f.observer.percentages.back(), -1);
}

TEST(TestBackup, ADamagedEntryFailsWithItsChecksumLine) {
  VerificationFixture f;
  f.Damage();
  // A damaged unencrypted entry shows up as a checksum error, and the report ends with the
  // not-successful line.
  EXPECT_FALSE(TestBackup(f.run, kArchive));
  EXPECT_FALSE(f.state.IsBackupOkay);
  EXPECT_TRUE(f.ReportHas(u"Checksum Fehler bei Datei C:\\Users\\Anna\\Outlook.pst!"))
      << zn::test::PrintToString(f.report.Text());
  EXPECT_TRUE(f.ReportHas(u"Bitte wiederholen Sie die Sicherung!"));
  EXPECT_TRUE(f.ReportHas(u"Backup war FEHLERHAFT!"));
  EXPECT_EQ(f.report.Lines().back(), u"Backup war NICHT erfolgreich!");
  EXPECT_TRUE(f.LastStatusIs(u"Status: Fehler: Backup ist fehlerhaft!", StatusColour::Failure));
}

TEST(TestBackup, ADamagedEncryptedEntryFailsItsAuthentication) {
  // With a password, the report opens with the encryption line and the damage appears as a
  // defective-entry line that carries the native error.
  VerificationFixture f("Geheim");
  f.Damage();
  EXPECT_FALSE(TestBackup(f.run, kArchive));
  EXPECT_EQ(f.report.Lines().front(), u"Die Sicherungsdatei wurde mit einem Passwort verschlüsselt");
  bool found = false;
  for (const auto& line : f.report.Lines())
    found |= line.starts_with(
        u"Die in der Sicherungsdatei befindliche Datei C:\\Users\\Anna\\Outlook.pst ist defekt! "
        u"NativeError = ");
  EXPECT_TRUE(found) << zn::test::PrintToString(f.report.Text());
  EXPECT_FALSE(f.state.IsBackupOkay);
}

TEST(TestBackup, AnEncryptedSoundArchivePassesWithThePassword) {
  VerificationFixture f("Geheim");
  EXPECT_TRUE(TestBackup(f.run, kArchive)) << zn::test::PrintToString(f.report.Text());
}

TEST(TestBackup, ADataFileOfAnotherSizeFails) {
  VerificationFixture f;
  // The recorded size is one byte larger than the stored one (65537 against 65536), and the second
  // data file was never written, so both the size check and the presence check fail.
  f.state.dataFiles = {{kPst, kPstSize + 1}, {u"C:\\Users\\Anna\\Archiv.pst", 10}};
  EXPECT_FALSE(TestBackup(f.run, kArchive));
  EXPECT_TRUE(f.ReportHas(u" Größe der originalen Datei : 65537\r\n FEHLER"));
  EXPECT_TRUE(
      f.ReportHas(u"Die Größe der gesicherten Datendatei stimmt nicht mit der Originalgröße überein!"));
  EXPECT_TRUE(f.ReportHas(
      u"FEHLER: Die Datendatei C:\\Users\\Anna\\Archiv.pst ist nicht in der Sicherungsdatei zu finden!"));
  bool sizeStatus = false;
  for (const auto& [text, colour] : f.observer.statuses)
    sizeStatus |= text == u"Status: Fehler: Datendateigröße fehlerhaft!";
  EXPECT_TRUE(sizeStatus);
  EXPECT_FALSE(f.state.IsBackupOkay);
}

TEST(TestBackup, AnArchiveWithoutMetadataFails) {
  // The comment lacks VerBackupFile, so the archive counts as missing its metadata, and the
  // message goes to both the report and the prompter.
  VerificationFixture f({}, "[Zentrova]\r\nProfil=Outlook\r\n");
  EXPECT_FALSE(TestBackup(f.run, kArchive));
  const std::u16string message =
      u"FEHLER!\r\nDie Sicherungsdatei ist fehlerhaft. Die zur Wiederherstellung benötigten Informationen "
      u"innerhalb "
      u"der Sicherung wurden nicht gefunden!\r\n\r\nWiederholen Sie bitte die Datensicherung!";
  EXPECT_TRUE(f.ReportHas(message));
  EXPECT_TRUE(f.Shown(message));
}

TEST(TestBackup, SwitchedOffCountsAsPassed) {
  VerificationFixture f;
  f.Damage();
  // With testing switched off, even the damaged archive passes, leaving a single report line.
  f.state.testBackup = false;
  EXPECT_TRUE(TestBackup(f.run, kArchive));
  EXPECT_EQ(f.report.Lines(), std::vector<std::u16string>{
                                  u"Backup war ERFOLGREICH, wurde aber nicht auf Fehlerfreiheit geprüft!"});
}

TEST(OpenWithRetry, GivesUpAfterThreeSecondsInSteps) {
  AfterRunFixture f;
  f.fake.files.AddFile(kArchive, "kein Archiv");
  EXPECT_EQ(OpenWithRetry(f.run, kArchive), nullptr);
  // A file that does not open as an archive is retried 30 times with 100 ms pauses, three seconds
  // in all, before OpenWithRetry returns nullptr.
  EXPECT_EQ(f.fake.system.pauses, std::vector<uint32_t>(30, 100u));
  EXPECT_EQ(f.observer.statuses.front().first, u"Warte auf Dateifreigabe...");
  EXPECT_TRUE(f.ReportHas(u"FEHLER! Die Datei " + kArchive +
                          u" konnte nicht zur weiteren Verarbeitung geöffnet werden!"));
}

}  // namespace
}  // namespace zn::backup::test
