// The steps after a run, in order, on a real archive in the in-memory platform.
#include <gtest/gtest.h>

#include <chrono>

#include "AfterRunFixture.h"
#include "archive/ZipWriter.h"
#include "backup/FinishBackup.h"
#include "backup/HistoryLog.h"
#include "foundation/DateFormat.h"
#include "foundation/SettingsStore.h"
#include "support/Printing.h"

namespace zn::backup::test {
namespace {

using namespace std::chrono;

// The archive name carries the same start stamp as state.Datum in the fixture, so every final path
// the tests check is this name placed in another folder.
const std::u16string kName = u"Outlook_2026-12-12_10-29-48.zentrova";
const std::u16string kTempArchive = u"C:\\Temp\\" + kName;
const std::u16string kPst = u"C:\\Users\\Anna\\Outlook.pst";

// Records each hint as a text and key pair and each report mail as its success flag, so a test can
// check which of these services FinishBackup used and with what.
class RecordingServices : public HintDisplay, public ReportMailer {
 public:
  void ShowHint(std::u16string_view text, std::u16string_view key) override { hints.emplace_back(text, key); }
  void SendReport(std::u16string_view, bool okay) override { mails.push_back(okay); }
  std::vector<std::pair<std::u16string, std::u16string>> hints;
  std::vector<bool> mails;
  // Only the first and third slots are filled, both with this object; the pointers lead back to
  // this instance, so a copy of RecordingServices would still report into the original's vectors.
  AfterRunServices services{this, nullptr, this, nullptr};
};

// Every test starts from a run that wrote its archive into the temp folder with MoveAfterZip set
// and finished 12 seconds after it began, so FinishBackup has an archive to place and a fixed
// elapsed time to report.
struct FinishFixture : AfterRunFixture {
  FinishFixture() {
    // The start at 10:29:48 plus the 12 s of input.finished ends at 10:30:00, which is why the
    // report's last line reads 10:29 Uhr - 10:30 Uhr and the time reads 00:00:12 h.
    state.started = sys_days{2026y / December / 12} + 10h + 29min + 48s;
    state.Datum = u"2026-12-12_10-29-48";
    state.archivePath = kTempArchive;
    state.MoveAfterZip = true;
    input.archiveWritten = true;
    input.finished = state.started + 12s;
  }

  // Writes a 5000-byte data file and a real zip archive of it, with the metadata as the archive
  // comment, then lists the file with its 5000 bytes in state.dataFiles;
  // AFailedTestKeepsTheOlderBackups passes a comment without the VerBackupFile line.
  void WriteArchive(std::string metadata = "[Zentrova]\r\nVerBackupFile=3\r\n") {
    fake.files.AddFile(kPst, std::string(5000, 'p'));
    archive::ZipWriter writer(archive::ArchivePorts::Of(fake.platform), kTempArchive,
                              archive::WriterOptions{});
    writer.SetComment(metadata);
    EXPECT_TRUE(writer.AddFile(kPst, kPst));
    writer.Close();
    state.dataFiles = {{kPst, 5000}};
  }

  // Decodes the history log through the fake code page, which matches the log as long as all its
  // text fits that code page.
  std::u16string History() {
    return fake.codePage.Decode(fake.files.Content(u"D:\\Sicherung\\Zentrova.log"));
  }

  FinishInput input;
  RecordingServices services;
};

// The second folder sits on a fixed NTFS drive with 1 GiB free, enough for the small archive, so
// the run both moves the archive and copies it together with its report.
TEST(FinishBackup, SuccessfulRunIsPlacedCopiedReportedAndLogged) {
  FinishFixture f;
  f.WriteArchive();
  f.state.secondFolder = u"E:\\Kopie";
  f.fake.volumes.drives[u'E'] = {{u"Zweit", u"NTFS"}, platform::DriveKind::Fixed, 1ull << 30};
  f.fake.files.AddFolder(u"E:\\Kopie");
  // The start block is written first so that the status block FinishBackup appends completes it at
  // the end of the log.
  LogHistory(f.run, HistoryEntry::Start, u"11.20");
  // The queued Yes answers the question asked after success; the explorer call at the end follows
  // from it, while the next test answers No and sees no process started.
  f.fake.prompter.Answer(platform::kIdYes);

  FinishResult result = FinishBackup(f.run, f.input, f.services.services);

  EXPECT_TRUE(result.okay);
  EXPECT_FALSE(f.fake.files.FileExists(kTempArchive));
  EXPECT_TRUE(f.fake.files.FileExists(u"D:\\Sicherung\\" + kName));
  EXPECT_TRUE(f.fake.files.FileExists(u"E:\\Kopie\\" + kName));
  EXPECT_EQ(result.reportPath, u"D:\\Sicherung\\Outlook_2026-12-12_10-29-48.log");
  EXPECT_TRUE(f.fake.files.FileExists(u"E:\\Kopie\\Outlook_2026-12-12_10-29-48.log"));
  EXPECT_TRUE(f.ReportHas(u"Sicherungsdatei wurde in den Backupordner \"D:\\Sicherung\\\" verschoben..."));
  EXPECT_TRUE(
      f.ReportHas(u"Sicherungsdatei wurde zusätzlich in den 2. Backupordner \"E:\\Kopie\\\" kopiert..."));
  EXPECT_EQ(f.report.Lines().back(), u"Benötigte Zeit: 00:00:12 h (10:29 Uhr - 10:30 Uhr)")
      << zn::test::PrintToString(f.report.Text());
  EXPECT_EQ(f.observer.notifications, std::vector<std::u16string>{u"Backup war ERFOLGREICH!"});
  EXPECT_EQ(f.observer.statuses.back().first, u"Backup war ERFOLGREICH! Zeit: 00:00:12 h");
  EXPECT_TRUE(f.History().ends_with(u"Status   : OK\r\n--------------------------\r\n"));
  EXPECT_EQ(f.services.mails, std::vector<bool>{true});
  // A small archive: the size hint, under the key the size hint has always been stored under.
  ASSERT_EQ(f.services.hints.size(), 1u);
  // The 5000-byte archive is below 10MB, so the size hint is chosen, not the time hint.
  EXPECT_EQ(f.services.hints[0].second, u"again_backupTooFast");
  EXPECT_NE(f.services.hints[0].first.find(u"mit unter 10MB"), std::u16string::npos);
  EXPECT_EQ(f.fake.processes.started,
            std::vector<std::u16string>{u"explorer.EXE /select, \"D:\\Sicherung\\" + kName + u"\""});
}

// 20u << 20 is 20,971,520 bytes, above the 10MB mark, so the size hint gives way to the time hint:
// 12 s is under 15 seconds.
TEST(FinishBackup, AQuickRunOfALargeArchiveGetsTheTimeHint) {
  FinishFixture f;
  f.WriteArchive();
  f.state.BackupFileSizeAfterComplete = 20u << 20;
  f.fake.prompter.Answer(platform::kIdNo);
  FinishBackup(f.run, f.input, f.services.services);
  ASSERT_EQ(f.services.hints.size(), 1u);
  EXPECT_EQ(f.services.hints[0].second, u"again_backupTooSmall");
  EXPECT_NE(f.services.hints[0].first.find(u"mit unter 15 Sekunden"), std::u16string::npos);
  EXPECT_TRUE(f.fake.processes.started.empty());
}

// A stopped run with no archive written: the half file stays in the temp folder, and neither a
// mail nor a hint is sent.
TEST(FinishBackup, ACancelledRunEndsTheHistoryWithAbgebrochen) {
  FinishFixture f;
  f.fake.files.AddFile(kTempArchive, "halb");
  LogHistory(f.run, HistoryEntry::Start, u"11.20");
  f.state.AllZipStop = true;
  f.input.archiveWritten = false;

  FinishResult result = FinishBackup(f.run, f.input, f.services.services);

  EXPECT_FALSE(result.okay);
  const std::u16string history = f.History();
  EXPECT_TRUE(history.ends_with(u"Status   : ABGEBROCHEN\r\n--------------------------\r\n"))
      << zn::test::PrintToString(history);
  EXPECT_TRUE(f.ReportHas(u"Die Sicherung der Daten wurde abgebrochen!"));
  EXPECT_TRUE(f.Shown(u"Die Sicherung der Daten wurde abgebrochen!"));
  EXPECT_EQ(f.observer.statuses.back(),
            std::make_pair(std::u16string(u"Die Sicherung der Daten wurde abgebrochen! Zeit: 00:00:12 h"),
                           StatusColour::Failure));
  EXPECT_TRUE(f.services.mails.empty());
  EXPECT_TRUE(f.services.hints.empty());
  EXPECT_TRUE(f.fake.files.FileExists(kTempArchive));  // not placed, not tested
}

// The metadata lacks the VerBackupFile line and one data file is listed as locked; with maxBackups
// at 1, rotation after success would remove both older archives, so their survival shows that no
// rotation ran.
TEST(FinishBackup, AFailedTestKeepsTheOlderBackups) {
  FinishFixture f;
  f.WriteArchive("[Zentrova]\r\n");
  // The setting is written through a temporary store on the fake platform, where FinishBackup
  // reads it.
  foundation::SettingsStore(f.fake.platform).WriteSettingInteger(u"maxBackups", 1);
  f.fake.files.AddFile(u"D:\\Sicherung\\Outlook_2026-12-01_10-00-00.zentrova", "alt");
  f.fake.files.AddFile(u"D:\\Sicherung\\Outlook_2026-12-02_10-00-00.zentrova", "alt");
  f.state.lockedFiles = {u"C:\\Users\\Anna\\Gesperrt.pst"};

  FinishResult result = FinishBackup(f.run, f.input, f.services.services);

  EXPECT_FALSE(result.okay);
  EXPECT_TRUE(f.fake.files.FileExists(u"D:\\Sicherung\\Outlook_2026-12-01_10-00-00.zentrova"));
  EXPECT_TRUE(f.fake.files.FileExists(u"D:\\Sicherung\\Outlook_2026-12-02_10-00-00.zentrova"));
  EXPECT_TRUE(f.fake.files.FileExists(u"D:\\Sicherung\\" + kName));  // placed, never deleted
  EXPECT_EQ(f.observer.notifications, std::vector<std::u16string>{u"Backup war NICHT erfolgreich!"});
  EXPECT_TRUE(f.History().ends_with(u"Status   : FEHLER\r\n--------------------------\r\n"));
  EXPECT_TRUE(
      f.Shown(u"Die folgenden Dateien konnten nicht gesichert werden, da noch einige Anwendungen auf diese "
              u"Dateien zugegriffen haben.\r\nC:\\Users\\Anna\\Gesperrt.pst"));
  EXPECT_EQ(f.observer.statuses.back().second, StatusColour::Failure);
  EXPECT_EQ(f.services.mails, std::vector<bool>{false});
}

// maxBackups 2 keeps the new archive plus the newer of the two old ones; the older one is removed.
TEST(FinishBackup, MaxBackupsSettingRotatesAfterSuccess) {
  FinishFixture f;
  f.WriteArchive();
  foundation::SettingsStore(f.fake.platform).WriteSettingInteger(u"maxBackups", 2);
  f.fake.files.AddFile(u"D:\\Sicherung\\Outlook_2026-12-01_10-00-00.zentrova", "alt");
  f.fake.files.AddFile(u"D:\\Sicherung\\Outlook_2026-12-02_10-00-00.zentrova", "alt");
  f.state.unattended = true;  // ends without questions ("noMessages" missing)
  FinishResult result = FinishBackup(f.run, f.input, f.services.services);
  EXPECT_TRUE(result.closeWizard);
  EXPECT_FALSE(f.fake.files.FileExists(u"D:\\Sicherung\\Outlook_2026-12-01_10-00-00.zentrova"));
  EXPECT_TRUE(f.fake.files.FileExists(u"D:\\Sicherung\\Outlook_2026-12-02_10-00-00.zentrova"));
  EXPECT_TRUE(f.fake.prompter.shown().empty());
}

// Hours are not capped at two digits: 123 h prints as 123:00:00, and 12307 s (3 h 25 min 7 s) as
// 03:25:07.
TEST(ElapsedTimeFormat, HoursMinutesSeconds) {
  EXPECT_EQ(foundation::FormatElapsed(0), u"00:00:00");
  EXPECT_EQ(foundation::FormatElapsed(3 * 3600 + 25 * 60 + 7), u"03:25:07");
  EXPECT_EQ(foundation::FormatElapsed(123 * 3600), u"123:00:00");
}

}  // namespace
}  // namespace zn::backup::test
