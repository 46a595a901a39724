// The viewer's test of every entry and its deletion of a backup.
#include <gtest/gtest.h>

#include "ViewerFixture.h"
#include "foundation/MessageBox.h"

namespace zn::app::viewer {
namespace {

// Shown as information with OK after a test in which no entry failed.
const std::u16string kAllSound = u"Alles in Ordnung. Die Sicherungsdatei ist fehlerfrei!";
// Asked before every delete, whether the answer is Yes or No; its lines are broken with a single
// \r.
const std::u16string kConfirm =
    u"Hiermit löschen Sie unwiderruflich das Backup !\rStellen Sie sicher, dass mindestens ein Backup eines "
    u"Profils vorhanden ist.\r\rMöchten Sie die Sicherungsdatei wirklich löschen?";

// Stored without compression, so that an entry's content can be found in the file and damaged.
BackupSpec StoredEntries() {
  BackupSpec spec;
  // Level 0 stores the entries as they are, so their runs of one character appear unchanged in the
  // archive and Damage can find them.
  spec.level = 0;
  // Each run is 3000 bytes long, more than the 1000 bytes Damage searches for, so the byte it
  // changes at offset 500 always lies inside the entry.
  spec.entries = {{u"zntprefs.zip", std::string(3000, 'Z')},
                  {u"iefav.zip", std::string(3000, 'I')},
                  {u"Outlook-Dateien\\Büro.pst", std::string(5000, 'P')}};
  return spec;
}

// Damage finds the first 1000-byte run of content and flips bits in one byte of it with XOR, so
// that entry no longer matches its stored check.
void Damage(test::MemoryFileSystem& files, const std::u16string& path, char content) {
  std::string bytes = files.Content(path);
  const size_t at = bytes.find(std::string(1000, content));
  // If the run is not found (compressed or encrypted content), the test stops here instead of
  // writing an unchanged file.
  ASSERT_NE(at, std::string::npos);
  bytes[at + 500] ^= 0x55;
  files.WriteAll(path, bytes);
}

TEST(ViewerTestTest, ASoundArchiveIsReportedFaultless) {
  ViewerFixture f;
  f.WriteBackup(u"Gut");
  f.Open();
  f.viewer->TestClick();
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{kAllSound});
  EXPECT_EQ(f.fake.prompter.shown()[0].flags,
            foundation::MessageBoxFlags(foundation::kMsgInformation, foundation::kBtnOk));
  ASSERT_FALSE(f.view.progressTexts.empty());
  // The progress text starts with the waiting text and ends with the count of tested entries
  // against their total.
  EXPECT_EQ(f.view.progressTexts.front(), u"Bitte warten...");
  EXPECT_EQ(f.view.progressTexts.back(), u"Teste: 7/7");
  // After the test the testing flag is cleared and the progress bar is back at 0.
  EXPECT_FALSE(f.State().testing);
  EXPECT_EQ(f.State().progressPosition, 0);
}

TEST(ViewerTestTest, EveryDefectiveEntryIsReportedAndThereIsNoSuccessMessage) {
  ViewerFixture f;
  const std::u16string path = f.WriteBackup(u"Kaputt", StoredEntries());
  f.Open();
  f.viewer->TestClick();
  // Before any damage the same stored archive passes, so the later failures come from Damage
  // alone.
  ASSERT_EQ(f.Messages(), std::vector<std::u16string>{kAllSound});

  // zntprefs.zip and the pst are damaged, while iefav.zip between them stays sound.
  Damage(f.fake.files, path, 'Z');
  Damage(f.fake.files, path, 'P');
  f.viewer->TestClick();
  EXPECT_EQ(f.Messages(),
            (std::vector<std::u16string>{
                kAllSound, u"Die in der Sicherungsdatei befindliche Datei zntprefs.zip ist defekt!",
                u"Die in der Sicherungsdatei befindliche Datei Outlook-Dateien\\Büro.pst ist defekt!"}));
  EXPECT_EQ(f.fake.prompter.shown()[1].flags,
            foundation::MessageBoxFlags(foundation::kMsgError, foundation::kBtnOk));
  // The count reaches 3/3, so the test did not stop at the first defect.
  EXPECT_EQ(f.view.progressTexts.back(), u"Teste: 3/3");  // the test went on after each defect
}

TEST(ViewerTestTest, TheNameOfADefectiveEntryIsShownWithItsControlCharactersEscaped) {
  ViewerFixture f;
  BackupSpec spec;
  spec.level = 0;
  // The name holds an escape sequence and a right-to-left override.
  spec.entries = {{u"Büro\x1b[2J\u202Etxt.pst", std::string(3000, 'P')}};
  const std::u16string path = f.WriteBackup(u"Fremd", spec);
  f.Open();
  Damage(f.fake.files, path, 'P');
  f.viewer->TestClick();
  // Each control character is shown as <U+XXXX> in the message, so the raw character never reaches
  // it.
  EXPECT_EQ(f.Messages(),
            std::vector<std::u16string>{
                u"Die in der Sicherungsdatei befindliche Datei Büro<U+001B>[2J<U+202E>txt.pst ist defekt!"});
}

TEST(ViewerTestTest, AnEncryptedArchiveIsTestedWithItsPasswordOnly) {
  ViewerFixture f;
  BackupSpec spec = StoredEntries();
  spec.password = "Geheim-7";
  f.WriteBackup(u"Geschützt", spec);
  f.Open();
  // The first TestClick is cancelled at the prompt and the second gets a wrong password; each
  // shows its own warning and no success message.
  f.view.passwords = {std::nullopt, u"falsch"};
  f.viewer->TestClick();
  f.viewer->TestClick();
  // Nothing was read: the user is told why, and there is no success message.
  EXPECT_EQ(f.Messages(),
            (std::vector<std::u16string>{
                u"Es wurde kein Passwort angegeben. Die Sicherungsdatei wurde nicht auf Fehlerfreiheit "
                u"überprüft!",
                u"Das Passwort ist falsch. Die Sicherungsdatei wurde nicht auf Fehlerfreiheit überprüft!"}));
  ASSERT_EQ(f.fake.prompter.shown().size(), 2u);
  EXPECT_EQ(f.fake.prompter.shown()[1].flags,
            foundation::MessageBoxFlags(foundation::kMsgWarning, foundation::kBtnOk));
  // A refused password leaves the viewer out of testing mode.
  EXPECT_FALSE(f.State().testing);

  f.view.passwords = {u"Geheim-7"};
  f.viewer->TestClick();
  EXPECT_EQ(f.Messages().back(), kAllSound);
  EXPECT_EQ(f.Messages().size(), 3u);
  // Three prompts in all: one for each TestClick.
  EXPECT_EQ(f.view.passwordPrompts, 3);
}

TEST(ViewerDeleteTest, DeletingTheLastSelectsTheNewLastWithVolumesAndLogGone) {
  ViewerFixture f;
  BackupSpec split = BackupSpec::Split();
  // C is split and alone has kDecember5, so it is selected at index 2.
  split.date = kDecember5;
  f.WriteBackup(u"A");
  f.WriteBackup(u"B");
  f.WriteBackup(u"C", split);
  // A file that merely begins with C's archive name must survive the delete.
  f.fake.files.AddFile(std::u16string(kFolder) + u"C.zentrova.txt", "bleibt");
  f.Open();
  ASSERT_EQ(f.State().selected, 2);

  // No leaves all three backups in place.
  f.fake.prompter.Answer(platform::kIdNo);
  f.viewer->DeleteClick();
  EXPECT_EQ(f.State().backups.size(), 3u);

  f.fake.prompter.Answer(platform::kIdYes);
  f.viewer->DeleteClick();
  EXPECT_EQ(f.Messages(), (std::vector<std::u16string>{kConfirm, kConfirm}));
  EXPECT_EQ(f.fake.prompter.shown()[0].flags,
            foundation::MessageBoxFlags(foundation::kMsgWarning, foundation::kBtnYesNo));
  const std::u16string c = std::u16string(kFolder) + u"C.zentrova";
  ASSERT_FALSE(f.fake.files.FileExists(c + u"004"));
  // Deleting C removes the archive, its volumes 001 to 003 and C.log, whose name drops the
  // .zentrova ending.
  for (const std::u16string& gone :
       {c, c + u"001", c + u"002", c + u"003", std::u16string(kFolder) + u"C.log"})
    EXPECT_FALSE(f.fake.files.FileExists(gone)) << std::string(gone.begin(), gone.end());
  EXPECT_TRUE(f.fake.files.FileExists(c + u".txt"));
  EXPECT_TRUE(f.fake.files.FileExists(std::u16string(kFolder) + u"B.log"));
  EXPECT_EQ(f.State().backups, (std::vector<std::u16string>{u"A", u"B"}));
  // The new last backup is selected and its details are shown.
  EXPECT_EQ(f.State().selected, 1);
  EXPECT_EQ(f.State().profile, u"Büro");
  EXPECT_EQ(f.view.focusList, 1);
}

TEST(ViewerDeleteTest, DeletingTheOnlyBackupLeavesTheEmptyList) {
  ViewerFixture f;
  f.WriteBackup(u"Einzig");
  f.Open();
  f.fake.prompter.Answer(platform::kIdYes);
  f.viewer->DeleteClick();
  EXPECT_TRUE(f.State().backups.empty());
  EXPECT_EQ(f.State().selected, -1);
  EXPECT_EQ(f.State().notice, u"Keine Sicherungsdatei gefunden!");
  EXPECT_FALSE(f.State().canDelete);
  EXPECT_EQ(f.State().profile, u"");
  EXPECT_TRUE(f.State().dataFiles.empty());
  // The folder is left completely empty, so the log was deleted with the archive.
  EXPECT_TRUE(f.fake.files.List(kFolder, u"*").empty());
}

}  // namespace
}  // namespace zn::app::viewer
