/*
 * Builds two in-memory computers for the restore tests and runs the real backup and restore runs
 * between them. SourceMachine fills a fake platform with an Outlook 16 profile, two PST files,
 * roaming folders, own files and registry settings; Backup then runs a BackupRun over it and
 * returns the bytes of the archive it wrote. TargetMachine gives the second fake platform other
 * shell folders and a profile without data files. Prepare places the archive bytes as the backup
 * file and fills the session from the archive comment, this computer and the chosen target
 * profile. Run must come after Prepare, because it builds a RestoreRun over that session, the
 * machine's report, the cancelling observer and the scripted folder chooser.
 */
#include "RestoreMachines.h"

#include <algorithm>

#include "ProfileFixture.h"
#include "archive/ZipReader.h"
#include "backup/ArchiveMetadata.h"
#include "backup/RunBackup.h"
#include "outlook/ProfileLayout.h"
#include "restore/RestoreRun.h"

namespace zn::restore::test {

namespace {

using platform::RegRoot;
using platform::ShellFolder;

// Section ids of the two PST stores and their services. The A pair belongs to the main data file
// and the B pair to the archive file.
constexpr char16_t kStoreA[] = u"a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1";
constexpr char16_t kServiceA[] = u"b1b1b1b1b1b1b1b1b1b1b1b1b1b1b1b1";
constexpr char16_t kStoreB[] = u"a2a2a2a2a2a2a2a2a2a2a2a2a2a2a2a2";
constexpr char16_t kServiceB[] = u"b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2";

// Creates the key under the current user if needed, with full access, and writes one string value
// into it.
void WriteString(zn::test::FakePlatform& fake, const std::u16string& key, const std::u16string& name,
                 const std::u16string& value) {
  fake.registry.CreateKey(RegRoot::CurrentUser, key, platform::kKeyAllAccess)
      ->WriteValue(name, platform::RegString(value));
}

}  // namespace

SourceMachine::SourceMachine() {
  // Gives drive D 1 << 40 bytes (1 099 511 627 776) of free room, so the backup folder's drive
  // always reports ample space.
  fake.volumes.drives[u'D'].freeBytes = 1ull << 40;
  fake.system.environment[u"USERPROFILE"] = u"C:\\Users\\Anna";
  fake.files.AddFolder(u"D:\\Sicherungen");
  // Each data file is one letter repeated to a fixed size (300000 and 70000 bytes), so the two
  // files can be told apart after a restore.
  fake.files.AddFile(kPst, std::string(300000, 'p'));
  fake.files.AddFile(kArchivePst, std::string(70000, 'a'));
  // Signatures, templates and printer settings sit under the roaming folder of the USERPROFILE set
  // above. The nested files under "Anna-Dateien" and "Kunden" check that subfolders come along
  // too.
  const std::u16string roaming = u"C:\\Users\\Anna\\AppData\\Roaming\\Microsoft\\";
  fake.files.AddFile(roaming + u"Signatures\\Anna.htm", "<p>Anna</p>");
  fake.files.AddFile(roaming + u"Signatures\\Anna-Dateien\\bild.png", "png");
  fake.files.AddFile(roaming + u"Templates\\Angebot.oft", "oft1");
  fake.files.AddFile(roaming + u"Templates\\Kunden\\Mahnung.oft", "oft2");
  fake.files.AddFile(roaming + u"Outlook\\OutlPrnt", "printer");
  fake.files.AddFile(u"C:\\Users\\Anna\\Documents\\Briefe\\Antrag.txt", "Antrag");
  // Has a name with letters outside the single-byte code page, so file names cannot pass through
  // that code page unchanged.
  fake.files.AddFile(u"C:\\Users\\Anna\\Documents\\Łódź Beleg.txt", "Beleg");

  // Builds the profile "Büro" under Office 16. The first store is passed true and the second
  // false; the header describes the first as the default store.
  zn::test::ProfileFixture profile(fake.registry, std::u16string(kProfiles16) + u"\\Büro");
  profile.PstStore(kStoreA, kServiceA, kPst, u"Persönliche Ordner", true);
  profile.PstStore(kStoreB, kServiceB, kArchivePst, u"Archiv", false);
  // Lists both stores as store providers, in this order.
  profile.List(outlook::layout::kStoreProviders, {kStoreA, kStoreB});
  // Stores the AutoArchive path as binary text pointing at the archive PST.
  profile.Write(outlook::layout::kAutoArchiveSection,
                {{outlook::layout::kAutoArchivePath, zn::test::BinText(kArchivePst)}});
  // The stored POP3 password is a 0x02 byte followed by the fake DPAPI blob. The account password
  // tests look for the same "02" prefix before they decrypt.
  std::vector<uint8_t> password{0x02};
  const auto blob = zn::test::FakeDpapi::Protect(u"Sommer / 2024");
  password.insert(password.end(), blob.begin(), blob.end());
  // The account's Preferences UID names the section written on the next line.
  profile.Account(1, {{u"Account Name", zn::test::BinText(u"Anna")},
                      {u"Email", zn::test::BinText(u"anna@example.de")},
                      {u"POP3 Server", zn::test::BinText(u"pop.example.de")},
                      {u"POP3 User", zn::test::BinText(u"anna")},
                      {u"POP3 Password", platform::RegBinary(password)},
                      {u"Preferences UID", zn::test::BinHex(u"0a0b0c0d0a0b0c0d0a0b0c0d0a0b0c0d")}});
  profile.Write(u"0a0b0c0d0a0b0c0d0a0b0c0d0a0b0c0d", {{u"001f041a", zn::test::BinText(u"spam@example.com")}});
  const std::u16string office = u"Software\\Microsoft\\Office\\16.0\\";
  // Writes DefaultProfile as a string under Outlook, naming the profile built above.
  WriteString(fake, office + u"Outlook", u"DefaultProfile", u"Büro");
  fake.registry.CreateKey(RegRoot::CurrentUser, office + u"Outlook\\Preferences", platform::kKeyAllAccess)
      ->WriteValue(u"ShowReminders", platform::RegDword(1));
  // Adds a Word setting whose path holds letters outside the code page.
  WriteString(fake, office + u"Word\\Reading Locations\\Document 0", u"File Path", u"C:\\Angebot Łódź.docx");
}

// Builds a BackupJob for the given elements and runs the real backup. On this machine the backup
// folder is "D:\Sicherungen\", the same path TargetMachine later uses.
std::string SourceMachine::Backup(const std::vector<std::u16string>& elements) {
  // This observer and report only feed the run; nothing reads them afterwards.
  backup::RunObserver observer;
  backup::BackupReport report(observer);
  backup::RunState state;
  state.backupFolder = u"D:\\Sicherungen\\";
  state.tempFolder = u"C:\\Users\\Anna\\AppData\\Local\\Temp\\";
  state.password = u"Geheim";
  backup::BackupJob job;
  job.outlookVersion = 16;
  job.outlookName = u"Outlook ab 2016";
  job.profile = u"Büro";
  // Gives both data files, numbered 0 and 1.
  job.dataFiles = {{0, kPst}, {1, kArchivePst}};
  job.elements = {elements.begin(), elements.end()};
  // Own files are given once as a wildcard covering a whole folder and once as a single file with
  // a name outside the code page.
  job.ownFiles = {u"C:\\Users\\Anna\\Documents\\Briefe\\*.*", u"C:\\Users\\Anna\\Documents\\Łódź Beleg.txt"};
  backup::BackupRun run(fake.platform, job, state, report, observer);
  // A failed run yields an empty string instead of archive bytes.
  if (!run.RunBackup()) return {};
  // Returns the archive bytes from the path the run recorded in state.archivePath.
  return fake.files.Content(state.archivePath);
}

// Records every title it is asked with and hands out the scripted answers front first. Once the
// script runs out it returns an empty string.
std::u16string ScriptedFolders::ChooseFolder(std::u16string_view title, std::u16string_view) {
  asked.emplace_back(title);
  if (answers.empty()) return {};
  std::u16string answer = answers.front();
  answers.erase(answers.begin());
  return answer;
}

// The target machine keeps its user folders on D:, away from the source's C:\Users paths, so every
// restored path has to be placed anew.
TargetMachine::TargetMachine() {
  auto& paths = fake.folders.paths;
  paths[ShellFolder::Documents] = u"D:\\Daten\\Dokumente";
  paths[ShellFolder::RoamingAppData] = u"D:\\Profile\\Bernd\\AppData\\Roaming";
  paths[ShellFolder::LocalAppData] = u"D:\\Profile\\Bernd\\AppData\\Local";
  paths[ShellFolder::Temp] = u"D:\\Profile\\Bernd\\AppData\\Local\\Temp";
  paths[ShellFolder::Favorites] = u"D:\\Profile\\Bernd\\Favorites";
  fake.system.environment[u"USERPROFILE"] = u"D:\\Profile\\Bernd";
  fake.volumes.drives[u'D'].freeBytes = 1ull << 40;
  // Only Documents, Temp and the roaming folder are created. LocalAppData and Favorites have paths
  // but no folders.
  for (ShellFolder folder : {ShellFolder::Documents, ShellFolder::Temp, ShellFolder::RoamingAppData})
    fake.files.AddFolder(paths[folder]);
  // Creates the folder the backup file is placed in.
  fake.files.AddFolder(u"D:\\Sicherungen");
  // Bernd's Outlook knows the profile, without data files yet.
  fake.registry.CreateKey(RegRoot::CurrentUser,
                          std::u16string(kProfiles16) + u"\\Büro\\" + outlook::layout::kGlobalSection,
                          platform::kKeyAllAccess);
}

// Prepare must run before Run. It copies the archive into the fake file system at kBackup and
// points the session at it.
void TargetMachine::Prepare(const std::string& archive, RestoreMode mode) {
  fake.files.AddFile(kBackup, archive);
  session.archivePath = kBackup;
  // Uses the same password the source machine's Backup gave its run.
  session.ZipPassword = kPassword;
  session.BackupPath = u"D:\\Sicherungen\\";
  session.mode = mode;
  // Reads the zip comment of the placed file and decodes its bytes with the fake code page,
  // because ReadBackupFacts and the element loop below expect text.
  archive::ZipReader reader(archive::ArchivePorts::Of(fake.platform), kBackup);
  const std::u16string comment = fake.codePage.Decode(reader.Comment());
  ReadBackupFacts(session, comment, fake.system);
  // Describes the installed Outlook as version 16 in its 64-bit form.
  outlook::TOutlookInstall outlook{16, 1, u"Outlook ab 2016", u"Outlook ab 2016 (64 Bit)",
                                   u"C:\\Office\\OUTLOOK.EXE"};
  DescribeThisComputer(session, fake.platform, outlook);
  // A profile image restores into the backed-up profile's own name. Every other mode restores into
  // "Büro".
  SetTargetProfile(session, fake.platform,
                   mode == RestoreMode::ProfileImage ? session.BackupedProfile : u"Büro");
  // A status key becomes an element only when its ZNTPrefs value in the comment is exactly "1".
  // Any other value, or a missing one, leaves the key out.
  for (std::u16string_view key : backup::kStatusKeys)
    if (backup::ReadCommentValue(comment, u"ZNTPrefs", key) == u"1") session.elements.emplace(key);
  // Always adds "IE" and "OwnFiles", whatever the comment says.
  session.elements.insert({u"IE", u"OwnFiles"});
}

// Builds a fresh RestoreRun on each call. Everything it restores comes from the session Prepare
// set up.
bool TargetMachine::Run() {
  RestoreRun run(fake.platform, session, report, observer, folders);
  return run.RunRestore();
}

// Compares whole lines, so a line that only contains the text does not count.
bool TargetMachine::Reported(std::u16string_view line) const {
  const auto& lines = report.Lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace zn::restore::test
