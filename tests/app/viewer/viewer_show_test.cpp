// What the viewer lists and shows for the backups of a folder.
#include <gtest/gtest.h>

#include "ViewerFixture.h"
#include "foundation/MessageBox.h"

namespace zn::app::viewer {
namespace {

// Expected for a backup whose comment is written by hand with versions but without the entries the
// built comment carries; the defect test below expects it for its start file A_Defekt.
const std::u16string kLayoutDefect =
    u"FEHLER!\r\nDie gewählte Sicherungsdatei weist einen Defekt auf. Die zur Wiederherstellung benötigten "
    u"Informationen können nicht ausgelesen werden!\r\n\r\nWählen Sie bitte eine andere Sicherungsdatei!";
// Expected for a file that is no archive at all; the viewer also puts this same text into the
// comment field, as the defect test checks.
const std::u16string kArchiveDefect =
    u"Die Sicherungsdatei ist fehlerhaft! Die Backupinformationen konnten nicht ausgelesen werden...";

// One backup with the standard spec (kDecember1, no password, log written), so every field below
// comes from that single archive.
TEST(ViewerShowTest, OneBackupIsSelectedAndShownWithEverythingItHolds) {
  ViewerFixture f;
  f.WriteBackup(u"Büro_2026-12-01_10-00-00");
  f.Open();
  // s refers to the viewer's live state, so it would show any later change without being read
  // again.
  const ViewerViewState& s = f.State();
  EXPECT_EQ(s.caption, u"Zentrova 11.20 : Backup anschauen");
  EXPECT_EQ(s.folder, kFolder);
  EXPECT_EQ(s.backups, std::vector<std::u16string>{u"Büro_2026-12-01_10-00-00"});
  EXPECT_EQ(s.selected, 0);
  EXPECT_EQ(s.notice, u"");
  EXPECT_TRUE(s.canTest);
  EXPECT_TRUE(s.canDelete);

  // The date is the spec's kDecember1, printed as day.month.year, time.
  EXPECT_EQ(s.date, u"01.12.2026, 10:00:00");
  // A backup in one file shows its size in kB with no "[n Dateien]" count; the split test shows
  // the count.
  EXPECT_NE(s.size.find(u" kB"), std::u16string::npos) << std::string(s.size.begin(), s.size.end());
  EXPECT_EQ(s.size.find(u"Dateien"), std::u16string::npos);
  EXPECT_EQ(s.version, u"Outlook ab 2016");
  EXPECT_EQ(s.profile, u"Büro");
  EXPECT_EQ(s.comment, u"Vor dem Umzug [neu] – Ärger vermeiden");
  EXPECT_FALSE(s.passwordProtected);
  EXPECT_FALSE(s.passwordPanel);

  // Each row is name, size text and source folder; 1000 bytes stay in Bytes, while larger sizes
  // are given in kB with two decimals and a decimal comma.
  EXPECT_EQ(s.dataFiles, (std::vector<DataFileRow>{{u"anna@firma.de.ost", u"4,00 kB", u"Exchange\\"},
                                                   {u"Archiv.pst", u"1000 Bytes", u"Outlook-Dateien\\"},
                                                   {u"Büro.pst", u"292,97 kB", u"Outlook-Dateien\\"}}));
  // Flags of the comment; the rules and the auto-complete list travel inside the data files.
  const std::map<std::u16string, int> expected = {
      {u"Signaturen", 1}, {u"Cats", 1},    {u"OptJunk", 1}, {u"Firefox", 1}, {u"OneNote", 1},
      {u"Pop3", 2},       {u"Filter", 1},  {u"NICK", 1},    {u"IE", 1},      {u"QuickAccess", 1},
      {u"Edge", 1},       {u"Printer", 0}, {u"Opera", 0},   {u"Brave", 0},   {u"OptEMail", 0}};
  // Pop3 is the only flag expected at 2; the stream message names the key whose picture differs.
  for (const auto& [key, picture] : expected)
    EXPECT_EQ(s.Picture(key), picture) << std::string(key.begin(), key.end());
  // With Outlook ab 2016 only the 2010 quick-access line is shown; the next test shows the reverse
  // for version 12.
  EXPECT_FALSE(s.quickAccess2007);
  EXPECT_TRUE(s.quickAccess2010);
  EXPECT_EQ(s.edgeCaption, u"Microsoft Edge (Chromium) Favoriten, Top-Sites, Verlauf");
  EXPECT_EQ(s.operaCaption, u"Op&era Favoriten, Adressen, Notizen, Widgets");

  // The shadow-copy line is cut to its part below Documents.
  EXPECT_EQ(s.ownFiles, (std::vector<std::u16string>{u"Briefe\\Kündigung.txt", u"Fotos\\Urlaub.jpg"}));
  // The report is the content of the log the spec writes; with spec.log false the next-but-one
  // test gets a notice instead.
  EXPECT_EQ(s.report, u"Sicherung gestartet\r\n100 Elemente gesichert.\r\n");
  // rawComment keeps the comment as stored, with CRLF line ends and its section headers.
  EXPECT_NE(s.rawComment.find(u"[ZNTPrefs]\r\nPop3=2\r\n"), std::u16string::npos);
  EXPECT_NE(s.rawComment.find(u"UserProfile=Büro"), std::u16string::npos);
  // Messages collects the message boxes shown; a sound backup raises none.
  EXPECT_TRUE(f.Messages().empty());
}

// Version 12, Opera 15 and edgeChromium false each switch a caption to its older form.
TEST(ViewerShowTest, OlderOutlookAndOperaShowTheirOwnLines) {
  ViewerFixture f;
  BackupSpec spec;
  spec.comment.outlookVersion = u"12";
  spec.comment.operaVersion = 15;
  spec.comment.edgeChromium = false;
  // Only IconBars and Edge are saved here, so any picture below that is not 0 comes from these two
  // statuses or from the two entries.
  spec.comment.statuses = {{u"IconBars", backup::ElementStatus::Saved},
                           {u"Edge", backup::ElementStatus::Saved}};
  spec.entries = {{u"zntprefs.zip", "z"}, {u"Büro.pst", "p"}};
  f.WriteBackup(u"Alt", spec);
  f.Open();
  const ViewerViewState& s = f.State();
  EXPECT_EQ(s.version, u"Outlook 2007");
  EXPECT_TRUE(s.quickAccess2007);
  EXPECT_FALSE(s.quickAccess2010);
  // QuickAccess shows 1 although only IconBars is among the statuses.
  EXPECT_EQ(s.Picture(u"QuickAccess"), 1);
  EXPECT_EQ(s.Picture(u"Edge"), 1);
  EXPECT_EQ(s.edgeCaption, u"Microsoft Edge Favoriten");
  EXPECT_EQ(s.operaCaption, u"Op&era Lesezeichen, Schnellwahl, Tabs");
  // IE is neither among the statuses nor among the entries here, and shows 0, where the standard
  // backup shows 1.
  EXPECT_EQ(s.Picture(u"IE"), 0);
  EXPECT_EQ(s.Picture(u"Filter"), 1);  // Outlook 2007 keeps its rules in the data file
  EXPECT_EQ(s.Picture(u"NICK"), 0);    // its auto-complete list does not
}

TEST(ViewerShowTest, TheNewestBackupIsSelectedUnlessTheStartFileNamesAnother) {
  struct Case {
    const char* what;
    std::u16string startFile;
    int selected;
  };
  // B alone has kDecember5, so it is newest though it is listed second; a start file that is in
  // the list wins; one that is not falls back to the newest.
  const Case cases[] = {
      {"newest by date, not by name", u"", 1},
      {"the start file", std::u16string(kFolder) + u"A.zentrova", 0},
      {"a start file not in the list", std::u16string(kFolder) + u"X.zentrova", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ViewerFixture f;
    BackupSpec older, newer;
    newer.date = kDecember5;
    f.WriteBackup(u"A", older);
    f.WriteBackup(u"B", newer);
    f.WriteBackup(u"C", older);
    // A file with the .zentrova.log ending lies beside the backups but must not appear in the
    // list.
    f.fake.files.AddFile(std::u16string(kFolder) + u"C.zentrova.log", "");  // not a backup
    f.Open(c.startFile);
    EXPECT_EQ(f.State().backups, (std::vector<std::u16string>{u"A", u"B", u"C"}));
    EXPECT_EQ(f.State().selected, c.selected);
  }
}

// Both backups keep the default kDecember1, so the tie goes to index 0.
TEST(ViewerShowTest, EqualDatesSelectTheFirst) {
  ViewerFixture f;
  f.WriteBackup(u"B");
  f.WriteBackup(u"A");
  f.Open();
  EXPECT_EQ(f.State().selected, 0);
}

TEST(ViewerShowTest, EmptyAndMissingFoldersShowTheirNotice) {
  ViewerFixture f;
  f.Open();
  EXPECT_EQ(f.State().notice, u"Keine Sicherungsdatei gefunden!");
  EXPECT_TRUE(f.State().backups.empty());
  EXPECT_FALSE(f.State().canTest);
  EXPECT_FALSE(f.State().canDelete);

  // The path is given without a trailing backslash; the state shows it with one, and the notice
  // changes to the missing-folder text.
  f.viewer->DirEditExit(u"D:\\Gibt es nicht");
  EXPECT_EQ(f.State().notice, u"Ordner existiert nicht!");
  EXPECT_EQ(f.State().folder, u"D:\\Gibt es nicht\\");

  f.WriteBackup(u"Neu");
  // ChangeFolderClick gets its folder from AskFolder, which takes this queued answer; with the
  // queue empty it would get nullopt.
  f.view.folderAnswers.push_back(std::u16string(kFolder));
  f.viewer->ChangeFolderClick();
  EXPECT_EQ(f.State().notice, u"");
  EXPECT_EQ(f.State().selected, 0);
  EXPECT_EQ(f.State().profile, u"Büro");
  EXPECT_TRUE(f.Messages().empty());
}

// The start file does not exist; only its folder is used, and the text file there does not count
// as a backup.
TEST(ViewerShowTest, TheStartFilesFolderIsListed) {
  ViewerFixture f;
  f.fake.files.AddFolder(u"E:\\Stick\\");
  f.fake.files.AddFile(u"E:\\Stick\\nicht.txt", "");
  f.Open(u"E:\\Stick\\Büro.zentrova");
  EXPECT_EQ(f.State().folder, u"E:\\Stick\\");
  EXPECT_EQ(f.State().notice, u"Keine Sicherungsdatei gefunden!");
}

TEST(ViewerShowTest, APasswordProtectedBackupHidesItsOwnFilesUntilTheRightPassword) {
  ViewerFixture f;
  BackupSpec spec;
  spec.password = "Geheim-7";
  f.WriteBackup(u"Geschützt", spec);
  f.Open();
  const ViewerViewState& s = f.State();
  EXPECT_TRUE(s.passwordProtected);
  EXPECT_TRUE(s.passwordPanel);
  // The data files, pictures and profile come from the archive comment, which ZIP does not
  // encrypt; only the own files wait for the password.
  EXPECT_TRUE(s.ownFiles.empty());
  EXPECT_EQ(s.dataFiles.size(), 3u);
  EXPECT_EQ(s.Picture(u"Signaturen"), 1);
  EXPECT_EQ(s.Picture(u"IE"), 1);
  EXPECT_EQ(s.Picture(u"NICK"), 1);
  EXPECT_EQ(s.profile, u"Büro");
  // Opening never prompts; only PasswordClick does.
  EXPECT_EQ(f.view.passwordPrompts, 0);

  // The first click sets "falsch" and CheckPassword fails (Wrong); the second pops nullopt
  // (Cancelled); neither closes the panel.
  f.view.passwords = {u"falsch", std::nullopt};
  f.viewer->PasswordClick();
  f.viewer->PasswordClick();
  EXPECT_TRUE(s.passwordPanel);
  EXPECT_TRUE(s.ownFiles.empty());

  f.view.passwords = {u"Geheim-7"};
  // The third prompt opens the archive: the panel goes and the own files appear, but the backup is
  // still marked as password-protected.
  f.viewer->PasswordClick();
  EXPECT_EQ(f.view.passwordPrompts, 3);
  EXPECT_FALSE(s.passwordPanel);
  EXPECT_TRUE(s.passwordProtected);
  EXPECT_EQ(s.ownFiles, (std::vector<std::u16string>{u"Briefe\\Kündigung.txt", u"Fotos\\Urlaub.jpg"}));
  EXPECT_EQ(s.Picture(u"Filter"), 1);
  EXPECT_TRUE(f.Messages().empty());
}

TEST(ViewerShowTest, ASplitBackupCountsAllItsVolumes) {
  ViewerFixture f;
  f.WriteBackup(u"Geteilt", BackupSpec::Split());
  f.Open();
  const std::u16string archive = std::u16string(kFolder) + u"Geteilt.zentrova";
  // Volumes add a three-digit suffix to the archive path; 003 exists and 004 does not, so the
  // archive and 001 to 003 make four files.
  ASSERT_TRUE(f.fake.files.FileExists(archive + u"003"));
  ASSERT_FALSE(f.fake.files.FileExists(archive + u"004"));
  // Over 900 000 bytes in all: the size counts every volume, not the last one alone.
  EXPECT_NE(f.State().size.find(u" kB [4 Dateien]"), std::u16string::npos)
      << std::string(f.State().size.begin(), f.State().size.end());
  // No single volume of 256 KiB exceeds 256 kB, so a size in the 880s kB can only be the sum of
  // all four.
  EXPECT_EQ(f.State().size.substr(0, 2), u"88");
  EXPECT_EQ(f.State().dataFiles.size(), 4u);
}

TEST(ViewerShowTest, AMissingLogShowsTheThreeLineNotice) {
  ViewerFixture f;
  BackupSpec spec;
  spec.log = false;
  f.WriteBackup(u"OhneLog", spec);
  f.Open();
  EXPECT_EQ(f.State().report,
            u"--------------------------\r\n  Keine Logdatei der Sicherung "
            u"gefunden...\r\n--------------------------");
}

TEST(ViewerShowTest, DefectiveBackupsAreReportedAndTheNextOneShowsNormally) {
  ViewerFixture f;
  BackupSpec noLayout;
  // These bytes replace the built comment entirely.
  noLayout.commentBytes = "[Zentrova]\r\nVersion=11.20\r\nVerBackupFile=x\r\n[Office]\r\nVersion=16\r\n";
  f.WriteBackup(u"A_Defekt", noLayout);
  // Plain text under the archive name, so reading it as an archive fails.
  f.fake.files.AddFile(std::u16string(kFolder) + u"B_Kaputt.zentrova", "kein Archiv");
  f.WriteBackup(u"C_Gut");
  f.Open(std::u16string(kFolder) + u"A_Defekt.zentrova");
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{kLayoutDefect});
  // The layout defect is shown as an error with an OK button.
  EXPECT_EQ(f.fake.prompter.shown()[0].flags,
            foundation::MessageBoxFlags(foundation::kMsgError, foundation::kBtnOk));
  // The data files are still listed from this comment even though it yields no pictures.
  EXPECT_EQ(f.State().Picture(u"IE"), 0);  // no pictures without a layout version
  EXPECT_EQ(f.State().dataFiles.size(), 3u);

  // Selecting B_Kaputt adds the second message, puts the same text in the comment field and leaves
  // testing enabled.
  f.viewer->BackUpListChange(1);
  EXPECT_EQ(f.Messages(), (std::vector<std::u16string>{kLayoutDefect, kArchiveDefect}));
  EXPECT_EQ(f.State().comment, kArchiveDefect);
  EXPECT_TRUE(f.State().canTest);

  // C_Gut shows normally and adds no message, so the failures before it leave nothing behind.
  f.viewer->BackUpListChange(2);
  EXPECT_EQ(f.Messages().size(), 2u);
  EXPECT_EQ(f.State().profile, u"Büro");
  EXPECT_EQ(f.State().Picture(u"Signaturen"), 1);
}

}  // namespace
}  // namespace zn::app::viewer
