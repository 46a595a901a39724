// Old archives removed beyond the number to keep, and the archive moved or copied into its folders.
#include <gtest/gtest.h>

#include "AfterRunFixture.h"
#include "backup/ArchivePlacement.h"
#include "backup/BackupRotation.h"
#include "support/Printing.h"

namespace zn::backup::test {
namespace {

const std::u16string kFolder = u"D:\\Sicherung\\";

// Builds a dated archive name from a one-digit day, so only days 1 to 9 work.
std::u16string Archive(int day) {
  return kFolder + u"Outlook_2026-12-0" + std::u16string(1, u'0' + day) + u"_10-00-00.zentrova";
}
std::u16string Log(int day) {
  return kFolder + u"Outlook_2026-12-0" + std::u16string(1, u'0' + day) + u"_10-00-00.log";
}

// Each of the five archives has two volumes and a report; with three to keep, the two oldest go
// with all their files, even though they are read-only and hidden.
TEST(RotateBackups, KeepsTheNewestThreeOfFiveWithTheirVolumesAndLogs) {
  AfterRunFixture f;
  for (int day = 1; day <= 5; ++day) {
    f.fake.files.AddFile(Archive(day), "zip",
                         platform::kAttrArchive | platform::kAttrReadOnly | platform::kAttrHidden);
    f.fake.files.AddFile(Archive(day) + u"001", "v1");
    f.fake.files.AddFile(Archive(day) + u"002", "v2");
    f.fake.files.AddFile(Log(day), "log");
  }
  // Another profile's archive and a name with no date do not take part in the rotation.
  f.fake.files.AddFile(kFolder + u"Anderes_2026-01-01_10-00-00.zentrova", "fremd");
  f.fake.files.AddFile(kFolder + u"Outlook_alt.zentrova", "ohne Datum");

  RotateBackups(f.run, kFolder, u"Outlook", BackupsToKeep(f.state, 3), Archive(5));

  for (int day = 1; day <= 5; ++day) {
    const bool kept = day >= 3;
    EXPECT_EQ(f.fake.files.FileExists(Archive(day)), kept) << day;
    EXPECT_EQ(f.fake.files.FileExists(Archive(day) + u"001"), kept) << day;
    EXPECT_EQ(f.fake.files.FileExists(Archive(day) + u"002"), kept) << day;
    EXPECT_EQ(f.fake.files.FileExists(Log(day)), kept) << day;
  }
  EXPECT_TRUE(f.fake.files.FileExists(kFolder + u"Anderes_2026-01-01_10-00-00.zentrova"));
  EXPECT_TRUE(f.fake.files.FileExists(kFolder + u"Outlook_alt.zentrova"));
  EXPECT_TRUE(f.ReportHas(u"Entferne veraltete Sicherungsdatei Outlook_2026-12-01_10-00-00.zentrova"));
  EXPECT_TRUE(f.ReportHas(u"Entferne veraltete Sicherungsdatei Outlook_2026-12-01_10-00-00.zentrova002"));
  EXPECT_TRUE(f.ReportHas(u"Entferne veraltete Sicherungsdatei Outlook_2026-12-02_10-00-00.zentrova001"));
}

// With one to keep, the newest by name (day 3) stays, and the archive just written (day 1) stays
// as well, so only day 2 is removed.
TEST(RotateBackups, NeverRemovesTheArchiveJustWritten) {
  AfterRunFixture f;
  for (int day = 1; day <= 3; ++day) f.fake.files.AddFile(Archive(day), "zip");
  // The clock was set back: the new archive sorts first.
  RotateBackups(f.run, kFolder, u"Outlook", 1, Archive(1));
  EXPECT_TRUE(f.fake.files.FileExists(Archive(1)));
  EXPECT_FALSE(f.fake.files.FileExists(Archive(2)));
  EXPECT_TRUE(f.fake.files.FileExists(Archive(3)));
}

// The second argument is used when the state gives no number; state.keepBackups counts only for
// unattended runs, and 3 is used when neither gives a nonzero number.
TEST(BackupsToKeep, TaskNumberThenSettingThenThree) {
  RunState s;
  EXPECT_EQ(BackupsToKeep(s, std::nullopt), 3);
  EXPECT_EQ(BackupsToKeep(s, 7), 7);
  s.keepBackups = 2;
  EXPECT_EQ(BackupsToKeep(s, 7), 7);  // interactive runs ignore the task's number
  s.unattended = true;
  EXPECT_EQ(BackupsToKeep(s, 7), 2);
  s.keepBackups = 0;
  EXPECT_EQ(BackupsToKeep(s, 0), 3);
}

const std::u16string kTempArchive = u"C:\\Temp\\Outlook_2026-12-12_10-30-00.zentrova";

// The volume of 600 bytes and the last file of 400 bytes make 1000 bytes, the size the space
// question names.
void AddSplitArchive(AfterRunFixture& f) {
  f.fake.files.AddFile(kTempArchive + u"001", std::string(600, 'a'));
  f.fake.files.AddFile(kTempArchive, std::string(400, 'b'));
}

TEST(PlaceArchive, MovesTheArchiveWithItsVolumes) {
  AfterRunFixture f;
  AddSplitArchive(f);
  EXPECT_TRUE(PlaceArchive(f.run, kTempArchive, kFolder, false));
  EXPECT_FALSE(f.fake.files.FileExists(kTempArchive));
  EXPECT_FALSE(f.fake.files.FileExists(kTempArchive + u"001"));
  EXPECT_EQ(f.fake.files.Content(kFolder + u"Outlook_2026-12-12_10-30-00.zentrova001"),
            std::string(600, 'a'));
  EXPECT_EQ(f.fake.files.Content(kFolder + u"Outlook_2026-12-12_10-30-00.zentrova"), std::string(400, 'b'));
  EXPECT_TRUE(f.ReportHas(u"Sicherungsdatei wurde in den Backupordner \"D:\\Sicherung\\\" verschoben..."));
  EXPECT_TRUE(f.state.IsBackupOkay);
}

// With 999 bytes free on D: the 1000-byte set does not fit; Retry asks again, Cancel stops, and
// both files stay in the temp folder.
TEST(PlaceArchive, CancelAtTooLittleSpaceKeepsTheArchiveAndSaysWhere) {
  AfterRunFixture f;
  AddSplitArchive(f);
  f.fake.volumes.drives[u'D'].freeBytes = 999;
  f.fake.prompter.Answer(platform::kIdRetry);
  f.fake.prompter.Answer(platform::kIdCancel);
  EXPECT_FALSE(PlaceArchive(f.run, kTempArchive, kFolder, false));
  const std::u16string question =
      u"Die 1000 Bytes große Sicherungsdatei kann aufgrund fehlenden Speicherplatzes nicht auf das Laufwerk "
      u"D: "
      u"verschoben werden.\r\n\r\nStellen Sie sicher, dass genügend Platz vorhanden ist und klicken Sie auf "
      u"WIEDERHOLEN.";
  ASSERT_EQ(f.fake.prompter.shown().size(), 2u);
  EXPECT_EQ(f.fake.prompter.shown()[1].text, question)
      << zn::test::PrintToString(f.fake.prompter.shown()[1].text);
  EXPECT_TRUE(f.fake.files.FileExists(kTempArchive));
  EXPECT_TRUE(f.fake.files.FileExists(kTempArchive + u"001"));
  EXPECT_TRUE(f.ReportHas(u"Die Sicherungsdatei befindet sich noch unter " + kTempArchive + u" !"));
  EXPECT_FALSE(f.state.IsBackupOkay);
}

// The fake has no drive F:, so the not-ready question comes first, and Cancel leaves the set where
// it is.
TEST(PlaceArchive, DriveNotReadyAsksAndOnCancelSaysWhereTheArchiveIs) {
  AfterRunFixture f;
  AddSplitArchive(f);
  f.fake.prompter.Answer(platform::kIdCancel);
  EXPECT_FALSE(PlaceArchive(f.run, kTempArchive, u"F:\\Sicherung\\", false));
  ASSERT_EQ(f.fake.prompter.shown().size(), 1u);
  EXPECT_EQ(f.fake.prompter.shown()[0].caption, u"Kein Datenträger");
  EXPECT_TRUE(
      f.ReportHas(u"Das Laufwerk F: ist nicht bereit!\r\n\r\nDie Sicherungsdatei befindet sich noch unter " +
                  kTempArchive + u" !"));
  EXPECT_TRUE(f.fake.files.FileExists(kTempArchive));
  EXPECT_FALSE(f.state.IsBackupOkay);
}

// With true the set is copied, not moved; the volume arrives, but the held archive of the same
// name blocks the copy, so the copied volume is removed again and the temp set is kept.
TEST(PlaceArchive, AFailedCopyLeavesNoPartOfTheSetBehind) {
  AfterRunFixture f;
  AddSplitArchive(f);
  f.fake.volumes.drives[u'E'] = {{u"Zweit", u"NTFS"}, platform::DriveKind::Fixed, 1ull << 30};
  f.fake.files.AddFolder(u"E:\\Kopie");
  // An older copy of the same name is open in another program: the volume goes over, the archive not.
  f.fake.files.AddFile(u"E:\\Kopie\\Outlook_2026-12-12_10-30-00.zentrova", "alt");
  uint32_t error = 0;
  auto held = f.fake.streams.OpenRead(u"E:\\Kopie\\Outlook_2026-12-12_10-30-00.zentrova", error);
  ASSERT_NE(held, nullptr);
  EXPECT_FALSE(PlaceArchive(f.run, kTempArchive, u"E:\\Kopie\\", true));
  EXPECT_FALSE(f.fake.files.FileExists(u"E:\\Kopie\\Outlook_2026-12-12_10-30-00.zentrova001"));
  EXPECT_TRUE(
      f.Shown(u"Die Sicherungsdatei Outlook_2026-12-12_10-30-00.zentrova kann nicht in ihren endgültigen "
              u"Backupordner E:\\Kopie\\ verschoben werden.\r\nMöglicherweise ist nicht genügend freier "
              u"Speicherplatz vorhanden!"));
  EXPECT_TRUE(f.fake.files.FileExists(kTempArchive));
}

// The target folder matches the archive's folder without regard to case, so nothing is moved and
// the report stays empty.
TEST(PlaceArchive, NothingToDoWhenTheArchiveIsAlreadyThere) {
  AfterRunFixture f;
  f.fake.files.AddFile(kFolder + u"a.zentrova", "zip");
  EXPECT_TRUE(PlaceArchive(f.run, kFolder + u"a.zentrova", u"d:\\sicherung\\", true));
  EXPECT_TRUE(f.report.Lines().empty());
}

}  // namespace
}  // namespace zn::backup::test
