// The whole restore over two computers in memory: a backup made by the real backup run on Anna's
// computer comes back on Bernd's, whose folders lie elsewhere, into his profile; what must never
// happen (an old data file lost, keys written that the backup has no business with, files outside
// their folders) is tried with full disks, cancels, wrong passwords and hostile archives.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "RestoreMachines.h"
#include "archive/ZipWriter.h"
#include "backup/ArchiveMetadata.h"
#include "outlook/AccountPasswords.h"
#include "outlook/AccountReader.h"
#include "outlook/DataFiles.h"
#include "outlook/ProfileLayout.h"
#include "restore/ProfileStaging.h"
#include "restore/RestoreRun.h"
#include "support/Printing.h"

namespace zn::restore::test {
namespace {

using platform::RegRoot;

// The place where the target computer keeps the backed-up default data file, below Bernd's
// Documents on D:. The report line checked in the first test names the path change from kPst to
// this path.
constexpr char16_t kNewPst[] = u"D:\\Daten\\Dokumente\\Outlook-Dateien\\Büro.pst";
// Bernd's roaming Microsoft folder on the target. Signatures, templates and the Outlook printer
// file are expected below it, not at the source computer's place.
constexpr char16_t kRoaming[] = u"D:\\Profile\\Bernd\\AppData\\Roaming\\Microsoft\\";

// The element list the shared backup is made with. The tests check what came back through the
// observer's picture keys and the restored files, not through these codes.
const std::vector<std::u16string> kElements = {u"CBSave4",  u"CBSave37", u"CBSave8",   u"CBSaveOpt2",
                                               u"CBSave38", u"CBSave9",  u"CBSave9PW", u"CBSaveOpt10"};

// Reads one value below HKEY_CURRENT_USER of the fake registry. It gives nullopt when the key
// cannot be opened, so tests can compare with a typed value or treat the result as a presence
// check.
std::optional<platform::RegValue> Value(zn::test::FakePlatform& fake, const std::u16string& key,
                                        const std::u16string& name) {
  auto opened = fake.registry.OpenKey(RegRoot::CurrentUser, key, platform::kKeyRead);
  return opened ? opened->ReadValue(name) : std::nullopt;
}

// Reads the "Büro" profile's data files from the fake registry into a fresh MailProfile, the way
// the profile reader sees them after the restore.
outlook::MailProfile TargetProfile(zn::test::FakePlatform& fake) {
  outlook::MailProfile profile;
  profile.ProfilName = u"Büro";
  outlook::ReadDataFiles(fake.platform, profile, kProfiles16, false);
  return profile;
}

// The function-local static makes the source machine's backup run once for the whole test binary.
// Every test then restores the same archive bytes, and each caller gets its own copy of the
// string.
std::string Backup() {
  static const std::string archive = SourceMachine().Backup(kElements);
  return archive;
}

TEST(RestoreRun, PutsTheBackupBackOnAnotherComputerWithOtherFolders) {
  // An empty archive means the backup run failed, and every later check would then test nothing.
  ASSERT_FALSE(Backup().empty());
  TargetMachine target;
  target.Prepare(Backup());
  ASSERT_TRUE(target.Run()) << zn::test::PrintToString(target.Text());
  auto& files = target.fake.files;

  // The default data file keeps its place below the user's folders; a file the target profile does
  // not know goes to the profile's folder for new data files.
  const std::u16string newArchive = target.session.ZNUFiles.MailPath + u"Archiv.pst";
  // Comparing with EXPECT_TRUE keeps a failure from printing both 300000-byte strings.
  EXPECT_TRUE(files.Content(kNewPst) == std::string(300000, 'p'));
  EXPECT_TRUE(files.Content(newArchive) == std::string(70000, 'a'));
  // The profile is read back after the run, so the stores checked below are the ones the restore
  // wrote, not the ones it was given.
  const outlook::MailProfile profile = TargetProfile(target.fake);
  // Two stores are expected: the default data file and the AutoArchive file.
  ASSERT_EQ(profile.FDataFile.size(), 2u) << zn::test::PrintToString(target.Text());
  EXPECT_TRUE(profile.FDefaultDataFile);
  EXPECT_EQ(profile.FDataFile[0], kNewPst)
      << "the backed-up default store is the default again, at its new place";
  EXPECT_EQ(profile.FDataFile[1], newArchive);
  EXPECT_EQ(profile.FArchivPST, newArchive) << "the profile's AutoArchive file, at its new place";

  EXPECT_EQ(Value(target.fake, u"Software\\Microsoft\\Office\\16.0\\Outlook\\Preferences", u"ShowReminders"),
            platform::RegDword(1));
  // The path holds characters outside a Western code page, so this checks that the option key came
  // back without being squeezed through one.
  EXPECT_EQ(Value(target.fake, u"Software\\Microsoft\\Office\\16.0\\Word\\Reading Locations\\Document 0",
                  u"File Path"),
            platform::RegString(u"C:\\Angebot Łódź.docx"));
  EXPECT_EQ(files.Content(std::u16string(kRoaming) + u"Signatures\\Anna.htm"), "<p>Anna</p>");
  EXPECT_EQ(files.Content(std::u16string(kRoaming) + u"Signatures\\Anna-Dateien\\bild.png"), "png");
  EXPECT_EQ(files.Content(std::u16string(kRoaming) + u"Templates\\Kunden\\Mahnung.oft"), "oft2");
  EXPECT_EQ(files.Content(std::u16string(kRoaming) + u"Outlook\\OutlPrnt"), "printer");
  EXPECT_EQ(files.Content(u"D:\\Daten\\Dokumente\\Briefe\\Antrag.txt"), "Antrag");
  EXPECT_EQ(files.Content(u"D:\\Daten\\Dokumente\\Łódź Beleg.txt"), "Beleg");

  // The account with its password, protected for Bernd, and its junk-mail list.
  const std::u16string manager = std::u16string(kProfiles16) + u"\\Büro\\9375CFF0413111d3B88A00104B2A6676";
  // Accounts are read from the account-manager key below the Büro profile, as the accounts dialog
  // would read them.
  std::vector<outlook::TAccount> accounts;
  outlook::AccountReader(target.fake.platform, u"16").ReadAccounts(manager, accounts);
  ASSERT_EQ(accounts.size(), 1u) << zn::test::PrintToString(target.Text());
  EXPECT_EQ(accounts[0].Email, u"anna@example.de");
  // The reader yields the password in its masked form, so the check compares against MaskText of
  // the expected text rather than the plain password.
  EXPECT_EQ(accounts[0].Password, outlook::MaskText(u"Sommer / 2024"));
  EXPECT_EQ(target.Text().find(u"Sommer / 2024"), std::u16string::npos) << "no password in the report";
  EXPECT_TRUE(Value(target.fake, std::u16string(kProfiles16) + u"\\Büro\\0a0b0c0d0a0b0c0d0a0b0c0d0a0b0c0d",
                    u"001f041a"));

  // Each element must report its picture exactly once. A missing key counts as 0 here, so a
  // skipped element fails with its name and the report text.
  for (const char16_t* key : {u"DataFiles", u"Signaturen", u"Templates", u"Printer", u"OptEMail",
                              u"WordPrefs", u"OwnFiles", u"Pop3", u"OptJunk"})
    EXPECT_EQ(target.observer.pictures[key], 1)
        << zn::test::PrintToString(key) << zn::test::PrintToString(target.Text());
  // The staging key below kStagingRoot must be gone after a successful run, not only after a
  // failed one.
  EXPECT_EQ(target.fake.registry.OpenKey(RegRoot::CurrentUser, kStagingRoot, platform::kKeyRead), nullptr)
      << "the staged profile is gone";
  EXPECT_TRUE(target.Reported(u"Wiederherstellen einzelner Daten"));
  EXPECT_TRUE(target.Reported(u"Dateipfad in Registry ändern: " + std::u16string(kPst) + u" -> " + kNewPst));

  // SaveRestoreLog returns the path it wrote. The expected name is the backup folder, the profile
  // name, "_Restore_" and a time stamp.
  const std::u16string log = SaveRestoreLog(target.fake.platform, target.session, target.report);
  EXPECT_EQ(log, u"D:\\Sicherungen\\Büro_Restore_2026-12-12_10-30-00.log");
  // FF FE is the UTF-16 little-endian byte-order mark, so the log starts as a UTF-16 text file.
  EXPECT_EQ(files.Content(log).substr(0, 2), "\xFF\xFE");
}

// Bernd's profile already has a Büro.pst of its own: it stays beside the restored one as ".pstbak",
// and his profile keeps its own store for that file.
TEST(RestoreRun, AnExistingDataFileIsKeptAsBak) {
  TargetMachine target;
  // The old file is placed before Prepare, so the restore meets a file already at the target path.
  target.fake.files.AddFile(kNewPst, "Bernds alte Post");
  // Bernd's profile gets a store whose path is kNewPst, and it is listed under the store
  // providers. The restore then finds the file both on disk and in the profile.
  zn::test::ProfileFixture profile(target.fake.registry, std::u16string(kProfiles16) + u"\\Büro");
  profile.PstStore(u"c1c1c1c1c1c1c1c1c1c1c1c1c1c1c1c1", u"d1d1d1d1d1d1d1d1d1d1d1d1d1d1d1d1", kNewPst,
                   u"Bernd", true);
  profile.List(outlook::layout::kStoreProviders, {u"c1c1c1c1c1c1c1c1c1c1c1c1c1c1c1c1"});
  target.Prepare(Backup());
  ASSERT_TRUE(target.Run());
  EXPECT_TRUE(target.fake.files.Content(kNewPst) == std::string(300000, 'p'));
  // The old file keeps its name with "bak" appended, so Büro.pst becomes Büro.pstbak beside the
  // restored file.
  EXPECT_EQ(target.fake.files.Content(std::u16string(kNewPst) + u"bak"), "Bernds alte Post");
  EXPECT_TRUE(target.Reported(u"Vorhandene Datendatei umbenennen nach: " + std::u16string(kNewPst) + u"bak"));
  const outlook::MailProfile after = TargetProfile(target.fake);
  // Counting the path guards against the restore adding a store for a file the profile already has
  // one for.
  EXPECT_EQ(std::count(after.FDataFile.begin(), after.FDataFile.end(), std::u16string(kNewPst)), 1)
      << "one store for the file, not a second one";
}

// A full disk or a cancel while the data file is written, and a drive without room from the start:
// the old file stays as it was, nothing half-written is left, the staged profile is gone.
TEST(RestoreRun, AFailedDataFileLeavesTheOldOneAsItWas) {
  // Each pass uses a fresh TargetMachine, so one fault's leftovers cannot hide or cause another's
  // result.
  enum class Fault { DiskFull, Cancel, NoRoom };
  for (const Fault fault : {Fault::DiskFull, Fault::Cancel, Fault::NoRoom}) {
    // The trace prints 0, 1 or 2, naming the fault of a failing pass.
    SCOPED_TRACE(static_cast<int>(fault));
    TargetMachine target;
    target.fake.files.AddFile(kNewPst, "Bernds alte Post");
    target.Prepare(Backup());
    // The drive limit is the archive's size plus 150000 bytes, half of the 300000-byte data file,
    // so writing the data file runs out of room partway.
    if (fault == Fault::DiskFull) target.fake.files.LimitDrive(u'D', Backup().size() + 150000);
    // The observer cancels while a file whose name carries ".pst" is being written.
    if (fault == Fault::Cancel) target.observer.cancelDuring = u".pst";
    // With 200000 free bytes the 300000-byte data file cannot fit. Only in this case does
    // RunRestore return false, before anything is started.
    if (fault == Fault::NoRoom) target.fake.volumes.drives[u'D'].freeBytes = 200000;
    RestoreRun run(target.fake.platform, target.session, target.report, target.observer, target.folders);
    const bool ran = run.RunRestore();
    // A disk that fills or a cancel during an element still counts as a run, so RunRestore returns
    // true for those two faults.
    EXPECT_EQ(ran, fault != Fault::NoRoom);
    EXPECT_EQ(target.fake.files.Content(kNewPst), "Bernds alte Post");
    EXPECT_FALSE(target.fake.files.FileExists(std::u16string(kNewPst) + u"bak"));
    // Neither a renamed old file nor a file under the ".zntneu" name may be left after any of the
    // three faults.
    EXPECT_FALSE(target.fake.files.FileExists(std::u16string(kNewPst) + u".zntneu"));
    EXPECT_EQ(target.fake.registry.OpenKey(RegRoot::CurrentUser, kStagingRoot, platform::kKeyRead), nullptr);
    if (fault == Fault::NoRoom) {
      // The space check reports one shortage, for drive D:, and the report stays empty because
      // nothing was started.
      ASSERT_EQ(run.Shortages().size(), 1u);
      EXPECT_EQ(run.Shortages()[0].drive, u"D:");
      EXPECT_TRUE(target.report.Lines().empty()) << "nothing was started";
    } else {
      // A failed or cancelled data-file element reports no picture.
      EXPECT_EQ(target.observer.pictures[u"DataFiles"], 0);
    }
  }
}

// A cancel once the data files are back: they stay, the elements after them are left as they were,
// and the report says why.
TEST(RestoreRun, ACancelBetweenElementsLeavesTheRestUntouched) {
  TargetMachine target;
  target.Prepare(Backup());
  // The cancel arrives after the DataFiles element finished, between elements.
  target.observer.cancelAfter = u"DataFiles";
  RestoreRun run(target.fake.platform, target.session, target.report, target.observer, target.folders);
  // A cancel between elements is still a run, so RunRestore returns true and Cancelled() tells the
  // two apart.
  ASSERT_TRUE(run.RunRestore());
  EXPECT_TRUE(run.Cancelled());
  EXPECT_EQ(target.observer.pictures[u"DataFiles"], 1);
  EXPECT_TRUE(target.fake.files.Content(kNewPst) == std::string(300000, 'p'));
  // contains is used instead of operator[], which would add the key with 0 and so could not tell a
  // skipped element from a failed one.
  for (const char16_t* key : {u"Pop3", u"Signaturen", u"OptEMail", u"OwnFiles"})
    EXPECT_FALSE(target.observer.pictures.contains(key)) << zn::test::PrintToString(key);
  // The signature, from an element after the data files, must not have been written.
  EXPECT_FALSE(target.fake.files.FileExists(std::u16string(kRoaming) + u"Signatures\\Anna.htm"));
  EXPECT_TRUE(target.Reported(kRestoreCancelledLine));
  EXPECT_EQ(target.fake.registry.OpenKey(RegRoot::CurrentUser, kStagingRoot, platform::kKeyRead), nullptr);
}

TEST(RestoreRun, AWrongPasswordChangesNothing) {
  TargetMachine target;
  target.Prepare(Backup());
  // The password is changed after Prepare, so only opening the archive fails; the archive itself
  // is intact.
  target.session.ZipPassword = "falsch";
  EXPECT_FALSE(target.Run());
  // Exactly one message is shown, the archive library's text for a wrong password.
  ASSERT_EQ(target.fake.prompter.shown().size(), 1u);
  EXPECT_EQ(target.fake.prompter.shown()[0].text, archive::ErrorText(archive::ErrorCode::WrongPassword));
  // Not even the folder for the data file may be created before the password has been checked.
  EXPECT_FALSE(target.fake.files.FolderExists(u"D:\\Daten\\Dokumente\\Outlook-Dateien"));
  EXPECT_EQ(TargetProfile(target.fake).FDataFile.size(), 0u);
}

// A backup is outside input. Registry files naming keys their element has no business with are
// refused whole; entry names that would leave their folder are refused; the rest comes back.
TEST(RestoreRun, AHostileBackupWritesNothingOutsideItsElements) {
  // The hostile archive is built on its own fake platform, so nothing of it is on the target
  // before Prepare.
  zn::test::FakePlatform maker;
  // The inner registry archive holds .OLS files in REGEDIT4 text form, one per element.
  archive::ZipWriter prefs(archive::ArchivePorts::Of(maker.platform), u"C:\\zntprefs.zip", {});
  // OPT_EMAIL.OLS holds one key that belongs to its element and one Run key that does not, so the
  // whole file must be refused.
  prefs.AddFromMemory(
      u"REGISTRY\\OPT_EMAIL.OLS",
      "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\16.0\\Outlook\\Preferences]\r\n"
      "\"ok\"=dword:00000001\r\n\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]"
      "\r\n"
      "\"Boese\"=\"C:\\\\boese.exe\"\r\n\r\n");
  // OPT_CALPLAN.OLS names only a key below HKEY_LOCAL_MACHINE.
  prefs.AddFromMemory(
      u"REGISTRY\\OPT_CALPLAN.OLS",
      "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Boese]\r\n\"x\"=dword:00000001\r\n\r\n");
  // OPT_TASKS.OLS holds only a key of its element, so it is the one registry file that must come
  // back.
  prefs.AddFromMemory(
      u"REGISTRY\\OPT_TASKS.OLS",
      "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\16.0\\Outlook\\Options\\Tasks]\r\n"
      "\"TaskReminder\"=dword:00000001\r\n\r\n");
  prefs.Close();
  archive::ZipWriter files(archive::ArchivePorts::Of(maker.platform), u"C:\\zntfiles.zip", {});
  files.AddFromMemory(u"Briefe\\gut.txt", "gut");
  // This entry name climbs two folders above wherever it is unpacked.
  files.AddFromMemory(u"..\\..\\boese.txt", "boese");
  files.Close();
  backup::CommentInput comment;
  comment.outlookVersion = u"16";
  comment.profile = u"Büro";
  // The comment marks the three elements as saved, so the restore tries each of them.
  comment.statuses = {{u"OptEMail", backup::ElementStatus::Saved},
                      {u"OptCalPlaner", backup::ElementStatus::Saved},
                      {u"OptTasks", backup::ElementStatus::Saved}};
  archive::WriterOptions options;
  // The outer archive carries kPassword, the password the target machine opens backups with.
  options.password = kPassword;
  archive::ZipWriter outer(archive::ArchivePorts::Of(maker.platform), u"C:\\boese.zentrova", options);
  outer.SetComment(backup::BuildComment(maker.codePage, comment));
  outer.AddFile(u"C:\\zntprefs.zip", u"zntprefs.zip");
  outer.AddFile(u"C:\\zntfiles.zip", u"zntfiles.zip");
  // The own-files list names both entries, separated by CRLF, so the restore is asked for the
  // climbing name as well.
  outer.AddFromMemory(u"ZNTFILES.TMP", "Briefe\\gut.txt\r\n..\\..\\boese.txt\r\n");
  outer.Close();

  TargetMachine target;
  // Prepare gets the outer archive's bytes as the maker platform wrote them.
  target.Prepare(maker.files.Content(u"C:\\boese.zentrova"));
  ASSERT_TRUE(target.Run()) << zn::test::PrintToString(target.Text());
  EXPECT_EQ(
      target.fake.registry.OpenKey(RegRoot::CurrentUser, u"Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                                   platform::kKeyRead),
      nullptr);
  // The allowed value in OPT_EMAIL.OLS is absent too, because the file is refused as a whole.
  EXPECT_FALSE(Value(target.fake, u"Software\\Microsoft\\Office\\16.0\\Outlook\\Preferences", u"ok"))
      << "a file with one key outside is refused whole";
  EXPECT_EQ(target.fake.registry.OpenKey(RegRoot::LocalMachine, u"Software\\Boese", platform::kKeyRead),
            nullptr);
  EXPECT_TRUE(
      target.Reported(u"Die Registrydatei OPT_EMAIL.OLS wurde nicht eingespielt: sie enthält den Schlüssel "
                      u"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run, der nicht zu "
                      u"diesem Element gehört."))
      << zn::test::PrintToString(target.Text());
  EXPECT_TRUE(
      target.Reported(u"Die Registrydatei OPT_CALPLAN.OLS wurde nicht eingespielt: sie enthält den Schlüssel "
                      u"HKEY_LOCAL_MACHINE\\Software\\Boese, der nicht zu diesem Element gehört."));
  // The refused element reports no picture.
  EXPECT_EQ(target.observer.pictures[u"OptEMail"], 0);
  // The registry file with only allowed keys is written despite the refused ones around it.
  EXPECT_EQ(
      Value(target.fake, u"Software\\Microsoft\\Office\\16.0\\Outlook\\Options\\Tasks", u"TaskReminder"),
      platform::RegDword(1));
  // The allowed entry lands below Bernd's Documents folder, D:\Daten\Dokumente.
  EXPECT_EQ(target.fake.files.Content(u"D:\\Daten\\Dokumente\\Briefe\\gut.txt"), "gut");
  // From D:\Daten\Dokumente, "..\..\" would reach D:\, so D:\boese.txt is where a climbing name
  // would have landed.
  EXPECT_FALSE(target.fake.files.FileExists(u"D:\\boese.txt"));
  EXPECT_NE(target.Text().find(u"ZipFProcessFileFailure: "), std::u16string::npos)
      << "the refused name is reported";
}

}  // namespace
}  // namespace zn::restore::test
