// The backup run over the in-memory platform: what the archive holds (outer entries, inner
// settings archive, comment), what the report says, and the outcomes of a locked data file and of
// a cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "archive/ZipReader.h"
#include "backup/ArchiveMetadata.h"
#include "backup/BackupArchive.h"
#include "backup/OwnFilesListFile.h"
#include "backup/RunBackup.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "foundation/regfile/RegFileForm.h"
#include "support/FakeDpapi.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"
#include "text/Utf.h"

namespace zn::backup {
namespace {

constexpr char16_t kDocs[] = u"C:\\Users\\Anna\\Documents\\";
constexpr char16_t kPst[] = u"C:\\Users\\Anna\\Documents\\Outlook-Dateien\\Büro.pst";
constexpr char16_t kArchiv[] = u"C:\\Users\\Anna\\Documents\\Outlook-Dateien\\Archiv.pst";
constexpr char16_t kBackupFolder[] = u"D:\\Sicherungen\\";

class CancellingObserver : public RunObserver {
 public:
  // Cancels once the status picture of this key turns to "working".
  std::u16string cancelAt;
  bool cancelled = false;
  std::vector<std::pair<std::u16string, int>> pictures;
  // Called whenever the run lets the window handle its messages, between its steps.
  std::function<void()> onResponsive;

  void ElementPicture(std::u16string_view key, int picture) override {
    pictures.emplace_back(key, picture);
    if (!cancelAt.empty() && key == cancelAt && picture == 9) cancelled = true;
  }
  bool KeepResponsive() override {
    if (onResponsive) onResponsive();
    return cancelled;
  }
};

struct Fixture {
  test::FakePlatform fake;
  CancellingObserver observer;
  BackupReport report{observer};
  RunState state;
  BackupJob job;

  Fixture() {
    fake.volumes.drives[u'C'].freeBytes = 1ull << 40;
    fake.volumes.drives[u'D'].freeBytes = 1ull << 40;
    fake.files.AddFolder(kBackupFolder);
    fake.files.AddFolder(u"C:\\Users\\Anna\\AppData\\Local\\Temp");
    fake.files.AddFile(kPst, std::string(300000, 'p'));
    fake.files.AddFile(kArchiv, std::string(1000, 'a'));
    fake.files.AddFile(std::u16string(kDocs) + u"Briefe\\Antrag.txt", "Antrag");
    fake.files.AddFile(std::u16string(kDocs) + u"Briefe\\Foto.jpg", "jpg");
    fake.files.AddFile(std::u16string(kDocs) + u"Briefe\\alt.zentrova", "never");
    fake.files.AddFile(u"C:\\Users\\Anna\\AppData\\Roaming\\Microsoft\\Outlook\\OutlPrnt", "printer");
    fake.registry
        .CreateKey(platform::RegRoot::CurrentUser, u"Software\\Microsoft\\Office\\16.0\\Outlook\\Preferences",
                   platform::kKeyAllAccess)
        ->WriteValue(u"ShowReminders", platform::RegDword(1));

    state.backupFolder = kBackupFolder;
    state.tempFolder = u"C:\\Users\\Anna\\AppData\\Local\\Temp\\";
    state.password = u"Geheim";
    job.outlookVersion = 16;
    job.outlookName = u"Outlook ab 2016";
    job.outlookBit = u" (64 Bit)";
    job.windowsText = u"Windows 10";
    job.profile = u"Büro";
    job.dataFiles = {{0, kPst}, {2, kArchiv}};
    job.allDataFiles = false;
    job.elements = {u"CBSave8", u"CBSaveOpt2", u"CBSaveOpt3"};
    job.ownFiles = {std::u16string(kDocs) + u"Briefe\\*.*"};
    job.comment = u"Grüße Ж";
  }

  bool Run(RunHooks hooks = {}) {
    BackupRun run(fake.platform, job, state, report, observer, std::move(hooks));
    return run.RunBackup();
  }

  bool Reported(std::u16string_view line) const {
    const auto& lines = report.Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // An entry of the outer archive, found by its file name, and the entries of an inner archive
  // with their contents.
  std::string Outer(std::u16string_view fileName) {
    archive::ZipReader outer(archive::ArchivePorts::Of(fake.platform), state.archivePath);
    outer.SetPassword("Geheim");
    const auto found = outer.Find(fileName);
    return found.empty() ? std::string() : outer.ReadToMemory(found.front());
  }
  std::map<std::u16string, std::string> Inner(std::u16string_view fileName) {
    const std::u16string copy = u"C:\\inner.zip";
    fake.files.AddFile(copy, Outer(fileName));
    archive::ZipReader inner(archive::ArchivePorts::Of(fake.platform), copy);
    std::map<std::u16string, std::string> entries;
    for (size_t i = 0; i < inner.Entries().size(); ++i)
      entries[inner.Entries()[i].name] = inner.ReadToMemory(i);
    return entries;
  }
  std::u16string Comment() {
    archive::ZipReader outer(archive::ArchivePorts::Of(fake.platform), state.archivePath);
    return fake.codePage.Decode(outer.Comment());
  }
};

std::vector<std::u16string> Names(const std::map<std::u16string, std::string>& entries) {
  std::vector<std::u16string> names;
  for (const auto& [name, bytes] : entries) names.push_back(name);
  return names;
}

TEST(RunBackup, WritesTheSettingsOwnFilesAndDataFilesWithTheComment) {
  Fixture f;
  ASSERT_TRUE(f.Run());
  EXPECT_TRUE(f.state.IsBackupOkay);
  EXPECT_EQ(f.state.archivePath, u"D:\\Sicherungen\\Büro_2026-12-12_10-30-00.zentrova");
  ASSERT_TRUE(f.fake.files.FileExists(f.state.archivePath));

  archive::ZipReader outer(archive::ArchivePorts::Of(f.fake.platform), f.state.archivePath);
  outer.SetPassword("Geheim");
  std::vector<std::u16string> names;
  for (const auto& entry : outer.Entries()) {
    names.push_back(entry.name);
    EXPECT_TRUE(entry.encrypted) << test::PrintToString(entry.name);
  }
  const std::u16string temp = f.state.tempFolder;
  EXPECT_EQ(names, (std::vector<std::u16string>{temp + u"zntprefs.zip", temp + u"zntfiles.zip",
                                                temp + u"ZNTFILES.TMP", kPst, kArchiv}));
  EXPECT_TRUE(outer.Test().ok());

  // The comment: user's text encoded, data files with their numbers, statuses.
  const std::u16string comment = f.fake.codePage.Decode(outer.Comment());
  EXPECT_EQ(ReadCommentValue(comment, u"BackupInfo", u"Comment"), u"Grüße &#;0416");
  EXPECT_EQ(ReadCommentValue(comment, u"DataFiles", u"OutlookPST2"), kArchiv);
  EXPECT_EQ(ReadCommentValue(comment, u"DataFiles", u"OutlookPST1"), u"");
  EXPECT_EQ(ReadCommentValue(comment, u"ZNTPrefs", u"OptEMail"), u"1");
  EXPECT_EQ(ReadCommentValue(comment, u"ZNTPrefs", u"Printer"), u"1");
  EXPECT_EQ(ReadCommentValue(comment, u"ZNTPrefs", u"Filter"), u"1");
  EXPECT_EQ(ReadCommentValue(comment, u"ZNTPrefs", u"Signaturen"), u"0");

  // The temporary inner archives are gone; the own-files list holds the stored names.
  EXPECT_FALSE(f.fake.files.FileExists(temp + u"zntprefs.zip"));
  EXPECT_TRUE(f.Reported(u"Briefe\\Antrag.txt"));
  EXPECT_FALSE(f.Reported(u"Briefe\\alt.zentrova"));
  EXPECT_TRUE(f.Reported(u"2 Elemente gesichert."));
  EXPECT_TRUE(f.Reported(u"Speichert Datendateien... "));
  EXPECT_TRUE(f.Reported(u"Kontakt-Kategorien werden ab Outlook 2007 mit Datendatei gesichert"));
  EXPECT_TRUE(f.Reported(u"Anzahl an (aufgeteilten) Sicherungsdateien: 1"));
  EXPECT_TRUE(f.Reported(u"Outlook  : Outlook ab 2016 (64 Bit)"));
  ASSERT_EQ(f.state.dataFiles.size(), 2u);
  EXPECT_EQ(f.state.dataFiles[0].size, 300000u);
}

// The setting "Priority" holds for the run only; values it does not know leave the priority alone.
TEST(RunBackup, RunsWithTheChosenPriorityAndRestoresItAfterwards) {
  using platform::ProcessPriority;
  struct Case {
    int setting;
    std::vector<ProcessPriority> changes;
  } cases[] = {{0, {}},
               {1, {ProcessPriority::Idle, ProcessPriority::Normal}},
               {2, {ProcessPriority::High, ProcessPriority::Normal}},
               {3, {ProcessPriority::Realtime, ProcessPriority::Normal}},
               {4, {}},
               {-1, {}}};
  for (const Case& c : cases) {
    Fixture f;
    foundation::SettingsStore(f.fake.platform).WriteSettingInteger(foundation::keys::kPriority, c.setting);
    ASSERT_TRUE(f.Run());
    EXPECT_EQ(f.fake.system.priorityChanges, c.changes) << c.setting;
  }
}

// The profile's accounts, signatures and junk-mail lists travel in the settings archive, are
// found again by the run's own check, and their statuses reach the comment.
TEST(RunBackup, SavesTheAccountsSignaturesAndJunkListsOfTheProfile) {
  Fixture f;
  const std::u16string manager =
      u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Büro\\9375CFF0413111d3B88A00104B2A6676";
  std::vector<uint8_t> password{0x02};
  const auto blob = test::FakeDpapi::Protect(u"Sommer2024");
  password.insert(password.end(), blob.begin(), blob.end());
  auto account = f.fake.registry.CreateKey(platform::RegRoot::CurrentUser, manager + u"\\00000001",
                                           platform::kKeyAllAccess);
  account->WriteValue(u"Account Name", platform::RegString(u"Anna"));
  account->WriteValue(u"Email", platform::RegString(u"anna@example.de"));
  account->WriteValue(u"Preferences UID", platform::RegBinary({0x0A, 0x0B}));
  account->WriteValue(u"POP3 User", platform::RegString(u"anna"));
  account->WriteValue(u"POP3 Password", platform::RegBinary(password));
  f.fake.registry
      .CreateKey(platform::RegRoot::CurrentUser,
                 u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Büro\\0A0B", platform::kKeyAllAccess)
      ->WriteValue(u"001f041a", platform::RegBinary({0x78, 0x00}));
  f.fake.files.AddFile(u"C:\\Users\\Anna\\AppData\\Roaming\\Microsoft\\Signatures\\Anna.htm", "<p>Anna</p>");
  f.job.elements = {u"CBSave9", u"CBSave9PW", u"CBSave4", u"CBSaveOpt10", u"CBSave34"};
  ASSERT_TRUE(f.Run());
  EXPECT_TRUE(f.state.IsBackupOkay);

  const auto prefs = f.Inner(u"zntprefs.zip");
  EXPECT_EQ(Names(prefs),
            (std::vector<std::u16string>{u"OUTLOOK\\Signatures\\Anna.htm", u"REGISTRY\\JUNK.PUID",
                                         u"REGISTRY\\POP3.OLS", u"REGISTRY\\PREFS1X1.OLS"}));
  // The readable passwords never enter the unencrypted settings archive, which lies in the temp
  // folder while the run goes on: they go straight into the encrypted outer archive.
  const std::string secret = text::Utf16LeBytes(u"Sommer2024");
  for (const auto& [name, bytes] : prefs)
    EXPECT_EQ(bytes.find(secret), std::string::npos) << test::PrintToString(name);
  EXPECT_NE(f.Outer(kAccountPasswordsEntry).find(secret), std::string::npos);

  const std::u16string comment = f.Comment();
  EXPECT_EQ(ReadCommentValue(comment, u"ZNTPrefs", u"Pop3"), u"1");
  EXPECT_EQ(ReadCommentValue(comment, u"ZNTPrefs", u"Signaturen"), u"1");
  EXPECT_EQ(ReadCommentValue(comment, u"ZNTPrefs", u"OptJunk"), u"1");
  EXPECT_EQ(ReadCommentValue(comment, u"ZNTPrefs", u"OneNote"), u"0");  // not installed here
  EXPECT_TRUE(f.Reported(u"Es wurde keine OneNote Installation gefunden!"));
}

// Word's recent files, Outlook's search catalogue and the profile itself may name files the ANSI
// code page cannot write: their registry files are kept whole, in the Version 5.00 form, and the
// comment says they were saved.
TEST(RunBackup, RegistryNamesOutsideTheCodePageAreSavedWhole) {
  Fixture f;
  f.job.profile = u"Jiří";
  const std::u16string office = u"Software\\Microsoft\\Office\\16.0\\";
  auto write = [&](const std::u16string& key, const std::u16string& name, const std::u16string& value) {
    f.fake.registry.CreateKey(platform::RegRoot::CurrentUser, key, platform::kKeyAllAccess)
        ->WriteValue(name, platform::RegString(value));
  };
  write(office + u"Word\\Reading Locations\\Document 0", u"File Path", u"C:\\Angebot Łódź.docx");
  write(office + u"Outlook\\Search\\Catalog", u"C:\\Daten\\Jiří Novák.pst", u"x");
  write(office + u"Outlook\\Options", u"Anrede", u"Grüße");
  write(office + u"Outlook\\Zuletzt", u"Ordner", u"Łódź");
  write(office + u"Outlook\\Profiles\\Jiří\\0a0d020000000000c000000000000046", u"001e0324", u"Jiří");
  f.job.elements = {u"CBSave38", u"CBSaveOpt8", u"CBSaveOpt1"};
  ASSERT_TRUE(f.Run());
  EXPECT_TRUE(f.state.IsBackupOkay) << test::PrintToString(f.report.Text());

  const auto prefs = f.Inner(u"zntprefs.zip");
  for (const auto& [entry, text] : {std::pair{u"REGISTRY\\WORD.OLS", u"Angebot Łódź.docx"},
                                    {u"REGISTRY\\OPT_SEARCH.OLS", u"Jiří Novák.pst"},
                                    {u"REGISTRY\\PREF_O1x1.OLS", u"Łódź"},
                                    {u"REGISTRY\\PREFS1X1.OLS", u"Jiří"}}) {
    SCOPED_TRACE(test::PrintToString(entry));
    ASSERT_EQ(prefs.count(entry), 1u);
    const std::u16string file = foundation::DecodeRegFileBytes(prefs.at(entry), f.fake.codePage);
    EXPECT_TRUE(file.starts_with(foundation::kVersion5Header));
    EXPECT_NE(file.find(text), std::u16string::npos);
  }
  EXPECT_EQ(prefs.at(u"REGISTRY\\PREFS1.OLS").substr(0, 8), "REGEDIT4")
      << "what the code page holds stays REGEDIT4";
  const std::u16string comment = f.Comment();
  EXPECT_EQ(ReadCommentValue(comment, u"Zentrova", u"1x1"), u"1");
  for (const char16_t* key : {u"WordPrefs", u"OptSearch", u"ProgPrefs"})
    EXPECT_EQ(ReadCommentValue(comment, u"ZNTPrefs", key), u"1") << test::PrintToString(key);
}

// The restore pairs Firefox profiles by the comment's "Profile<n>" sections: a real run writes them
// from Firefox's profiles.ini, whatever else is chosen.
TEST(RunBackup, TheCommentListsFirefoxsProfiles) {
  Fixture f;
  f.fake.files.AddFile(
      u"C:\\Users\\Anna\\AppData\\Roaming\\Mozilla\\Firefox\\profiles.ini",
      "[General]\r\nStartWithLastProfile=1\r\n\r\n"
      "[Profile0]\r\nName=default-release\r\nIsRelative=1\r\nPath=Profiles/ab12.default-release\r\n"
      "Default=1\r\n\r\n"
      "[Profile1]\r\nName=Arbeit \xC5\x81\xC3\xB3"
      "d\xC5\xBA\r\nIsRelative=0\r\nPath=D:\\Firefox\\Arbeit\r\n");
  ASSERT_TRUE(f.Run());
  const std::u16string comment = f.Comment();
  const auto value = [&](const char16_t* section, const char16_t* key) {
    return DecodeCommentText(ReadCommentValue(comment, section, key));
  };
  EXPECT_EQ(value(u"Profile0", u"Name"), u"default-release");
  EXPECT_EQ(value(u"Profile0", u"Path"), u"Profiles/ab12.default-release");
  EXPECT_EQ(value(u"Profile1", u"Name"), u"Arbeit Łódź");
  EXPECT_EQ(value(u"Profile1", u"Path"), u"D:\\Firefox\\Arbeit");
  EXPECT_EQ(comment.find(u"[Profile2]"), std::u16string::npos);
}

// The restore takes the data files' entries from the profile's subtree: it goes with every backup
// of data files, also when neither accounts nor program settings were chosen.
TEST(RunBackup, TheProfileSubtreeGoesWithTheDataFiles) {
  for (const bool withDataFiles : {true, false}) {
    Fixture f;
    f.fake.registry
        .CreateKey(
            platform::RegRoot::CurrentUser,
            u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Büro\\0a0d020000000000c000000000000046",
            platform::kKeyAllAccess)
        ->WriteValue(u"001f6700", platform::RegString(kPst));
    if (!withDataFiles) f.job.dataFiles.clear();
    ASSERT_TRUE(f.Run());
    const auto prefs = f.Inner(u"zntprefs.zip");
    EXPECT_EQ(prefs.count(u"REGISTRY\\PREFS1X1.OLS"), withDataFiles ? 1u : 0u);
    EXPECT_EQ(ReadCommentValue(f.Comment(), u"Zentrova", u"1x1"), u"0") << "no 1:1 image was chosen";
  }
}

// The 1:1 flag of the comment says whether the image was saved, not only whether it was chosen.
TEST(RunBackup, TheOneToOneFlagNeedsTheSavedImage) {
  Fixture f;
  f.job.elements = {u"CBSaveOpt1"};
  f.fake.registry.Deny(platform::RegRoot::CurrentUser, u"Software\\Microsoft\\Office\\16.0\\Outlook");
  ASSERT_TRUE(f.Run());
  EXPECT_FALSE(f.Inner(u"zntprefs.zip").count(u"REGISTRY\\PREF_O1x1.OLS"));
  EXPECT_EQ(ReadCommentValue(f.Comment(), u"Zentrova", u"1x1"), u"0");
}

// A chosen file is that file; a chosen folder brings everything below it. A file chosen both ways
// is stored once.
TEST(RunBackup, OwnFilesRecurseOnlyIntoChosenFolders) {
  Fixture f;
  const std::u16string docs = kDocs;
  f.fake.files.AddFile(docs + u"Einkaufsliste.txt", "Milch");
  f.fake.files.AddFile(docs + u"Privat\\Tagebuch\\Einkaufsliste.txt", "privat");
  f.fake.files.AddFile(docs + u"Briefe\\Alt\\2019.txt", "alt");
  f.job.ownFiles = {docs + u"Einkaufsliste.txt", docs + u"Briefe\\*.*", docs + u"Briefe\\Antrag.txt"};
  ASSERT_TRUE(f.Run());
  const auto files = f.Inner(u"zntfiles.zip");
  EXPECT_EQ(Names(files), (std::vector<std::u16string>{u"Briefe\\Alt\\2019.txt", u"Briefe\\Antrag.txt",
                                                       u"Briefe\\Foto.jpg", u"Einkaufsliste.txt"}));
  EXPECT_EQ(OwnFilesListNames(f.Outer(kOwnFilesListEntry), f.fake.codePage), Names(files));
  EXPECT_TRUE(f.Reported(u"4 Elemente gesichert."));
}

// The list of own files is what the restore extracts by: a name the code page lacks must not turn
// into a '?' wildcard. Lists the code page holds keep their 8-bit form.
TEST(RunBackup, TheOwnFilesListKeepsEveryCharacter) {
  for (const std::u16string name : {u"Łódź Beleg.txt", u"Grüße.txt"}) {
    Fixture f;
    f.fake.files.AddFile(std::u16string(kDocs) + name, "Beleg");
    f.job.ownFiles = {std::u16string(kDocs) + name};
    ASSERT_TRUE(f.Run());
    const std::string list = f.Outer(kOwnFilesListEntry);
    EXPECT_EQ(OwnFilesListNames(list, f.fake.codePage), std::vector<std::u16string>{name});
    EXPECT_EQ(list.starts_with("\xFF\xFE"), name.starts_with(u"Ł")) << test::PrintToString(name);
  }
}

// A password the code page cannot carry (a task file's, or any on a system whose conversion fails)
// must not give an archive without encryption: the run does not start.
TEST(RunBackup, APasswordThatDoesNotConvertWritesNoArchive) {
  Fixture f;
  f.state.password = u"Пароль";
  EXPECT_FALSE(f.Run());
  EXPECT_FALSE(f.state.IsBackupOkay);
  EXPECT_TRUE(f.fake.files.List(kBackupFolder, u"*").empty());
  ASSERT_EQ(f.fake.prompter.shown().size(), 1u);
  EXPECT_EQ(
      f.fake.prompter.shown()[0].text.rfind(u"Das Passwort der Sicherung kann mit der Zeichentabelle", 0),
      0u);
  EXPECT_TRUE(f.Reported(f.fake.prompter.shown()[0].text));
}

// A task's run ends Edge when the task says so ("EDG_CLOSE"), so that the databases Edge keeps
// open are saved too; otherwise the report says what is missing.
TEST(RunBackup, ATasksRunEndsEdgeWhenTheTaskSaysSo) {
  for (const bool closeEdge : {true, false}) {
    SCOPED_TRACE(closeEdge);
    Fixture f;
    f.fake.registry
        .CreateKey(platform::RegRoot::LocalMachine, u"SOFTWARE\\Clients\\StartMenuInternet\\Microsoft Edge",
                   platform::kKeyAllAccess)
        ->WriteValue(u"", platform::RegString(u"Microsoft Edge"));
    const std::u16string edge = u"C:\\Users\\Anna\\AppData\\Local\\Microsoft\\Edge\\User Data\\";
    f.fake.files.AddFile(edge + u"Local State", R"({"profile":{"info_cache":{"Default":{"name":"Anna"}}}})");
    f.fake.files.AddFile(edge + u"Default\\Bookmarks", "{}");
    f.fake.files.AddFile(edge + u"Default\\History", "sqlite");
    f.fake.processControl.AddProgram(u"C:\\Program Files (x86)\\Microsoft\\Edge\\Application\\msedge.exe");
    f.job.elements = {u"CBSave35"};
    f.job.edgeChromium = true;
    f.job.closeEdge = closeEdge;
    ASSERT_TRUE(f.Run());
    EXPECT_EQ(f.fake.processControl.Running(u"msedge.exe"), !closeEdge);
    EXPECT_EQ(f.Inner(u"zntprefs.zip").count(u"BROWSER\\EdgeChrome\\Default\\History"), closeEdge ? 1u : 0u)
        << test::PrintToString(f.report.Text());
    EXPECT_TRUE(f.Reported(
        closeEdge ? u"Microsoft Edge wurde für die Sicherung beendet."
                  : u"Microsoft Edge läuft. Verlauf, Cookies, Anmeldedaten und Sitzungen werden "
                    u"nur bei geschlossenem Browser gesichert und fehlen daher in dieser Sicherung."))
        << test::PrintToString(f.report.Text());
  }
}

TEST(RunBackup, ALockedDataFileIsAskedAboutAndLeftOutOnCancel) {
  Fixture f;
  f.fake.files.HoldOpen(kPst);
  f.fake.prompter.Answer(platform::kIdCancel);
  ASSERT_TRUE(f.Run());
  EXPECT_FALSE(f.state.IsBackupOkay);
  ASSERT_FALSE(f.fake.prompter.shown().empty());
  EXPECT_EQ(f.fake.prompter.shown()[0].text.rfind(std::u16string(kPst) +
                                                      u" \r\rkann nicht gesichert werden, da ein "
                                                      u"anderes Programm einen exklusiven Zugriff",
                                                  0),
            0u);
  EXPECT_TRUE(f.Reported(u"Zugriffsfehler!"));
  EXPECT_TRUE(f.Reported(std::u16string(kPst) + u" wurde nicht gesichert!"));
  EXPECT_EQ(f.state.lockedFiles, std::vector<std::u16string>{kPst});
  ASSERT_EQ(f.state.dataFiles.size(), 1u);
  EXPECT_EQ(f.state.dataFiles[0].path, kArchiv);
}

TEST(RunBackup, ACancelLeavesNoArchiveUnderItsName) {
  for (const char16_t* at : {u"Printer", u"OwnFiles", u"DataFiles"}) {
    Fixture f;
    f.observer.cancelAt = at;
    EXPECT_FALSE(f.Run()) << test::PrintToString(at);
    EXPECT_TRUE(f.state.AllZipStop);
    EXPECT_FALSE(f.fake.files.FileExists(f.state.archivePath)) << test::PrintToString(at);
    EXPECT_TRUE(f.fake.files.List(kBackupFolder, u"*").empty()) << test::PrintToString(at);
    EXPECT_FALSE(f.fake.files.FileExists(f.state.tempFolder + u"zntprefs.zip"));
    EXPECT_TRUE(f.Reported(u"* ABBRUCH DER SICHERUNG DURCH BENUTZER! *")) << test::PrintToString(at);
  }
}

TEST(RunBackup, WithoutDataFilesTheInnerFilesKeepTheirBareNames) {
  Fixture f;
  f.job.dataFiles.clear();
  f.job.ownFiles.clear();
  ASSERT_TRUE(f.Run());
  archive::ZipReader outer(archive::ArchivePorts::Of(f.fake.platform), f.state.archivePath);
  ASSERT_EQ(outer.Entries().size(), 1u);
  EXPECT_EQ(outer.Entries()[0].name, u"zntprefs.zip");
  EXPECT_FALSE(f.Reported(u"Speichert Datendateien... "));
}

TEST(RunBackup, TheReportTimerSavesWhileTheRunWorks) {
  Fixture f;
  size_t saves = 0, linesAtFirstSave = 0;
  std::vector<int> history;
  RunHooks hooks;
  hooks.reportInterval = std::chrono::milliseconds(0);
  hooks.saveReport = [&] {
    if (saves++ == 0) linesAtFirstSave = f.report.Lines().size();
  };
  hooks.logHistory = [&](int kind) { history.push_back(kind); };
  ASSERT_TRUE(f.Run(std::move(hooks)));
  EXPECT_GT(saves, 3u);  // between elements, while files are stored, and at the end
  EXPECT_LT(linesAtFirstSave, f.report.Lines().size());
  EXPECT_EQ(history, std::vector<int>{1});  // the start; the end is logged after the test
}

std::string Incompressible(size_t size) {
  std::string bytes(size, '\0');
  uint32_t x = 0x9E3779B9u;
  for (char& c : bytes) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    c = static_cast<char>(x);
  }
  return bytes;
}

TEST(RunBackup, ASplitRunWritesTheVolumeSetThatTestsClean) {
  Fixture f;
  f.fake.files.AddFile(kPst, Incompressible(1000000));
  f.job.volumeSize = 300000;  // the engine's smallest volume is 256 KiB
  ASSERT_TRUE(f.Run()) << test::PrintToString(f.report.Text());
  EXPECT_GE(f.state.RemNumDisks, 4u);
  EXPECT_TRUE(f.fake.files.FileExists(u"D:\\Sicherungen\\Büro_2026-12-12_10-30-00.zentrova001"));
  EXPECT_TRUE(f.Reported(u"Blockgröße : 292,97 KB")) << test::PrintToString(f.report.Text());
  archive::ZipReader reader(archive::ArchivePorts::Of(f.fake.platform), f.state.archivePath);
  reader.SetPassword("Geheim");
  EXPECT_EQ(reader.VolumeCount(), f.state.RemNumDisks);
  EXPECT_TRUE(reader.Test().ok());
}

TEST(RunBackup, AFullDiskLeavesNoArchiveAndSaysSo) {
  Fixture f;
  f.fake.files.AddFile(kPst, Incompressible(400000));
  f.fake.files.LimitDrive(u'D', 200000);
  EXPECT_FALSE(f.Run());
  EXPECT_FALSE(f.state.IsBackupOkay);
  EXPECT_TRUE(f.fake.files.List(kBackupFolder, u"*").empty());
  const auto& shown = f.fake.prompter.shown();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().text.rfind(u"Ein Streamfehler ist aufgetreten.", 0), 0u)
      << test::PrintToString(shown.back().text);
  EXPECT_FALSE(f.Reported(u"Anzahl an (aufgeteilten) Sicherungsdateien: 1"));
}

// A real-time scanner that takes the registry exports out of the finished settings archive: the run
// stops and says so; with Avira running it offers its guide, and Yes opens it.
TEST(RunBackup, ASettingsArchiveEmptiedByTheScannerOffersTheAviraGuide) {
  for (int answer : {platform::kIdYes, platform::kIdNo}) {
    Fixture f;
    f.fake.processControl.AddProgram(u"C:\\Program Files\\Avira\\avgnt.exe");
    const std::u16string prefs = f.state.tempFolder + u"zntprefs.zip";
    bool emptied = false;
    f.observer.onResponsive = [&] {
      if (emptied || !f.fake.files.FileExists(prefs)) return;
      f.fake.files.WriteAll(prefs, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
      emptied = true;
    };
    f.fake.prompter.Answer(platform::kIdOk);
    f.fake.prompter.Answer(answer);
    std::vector<RunPage> opened;
    RunHooks hooks;
    hooks.openPage = [&](RunPage page) { opened.push_back(page); };
    EXPECT_FALSE(f.Run(std::move(hooks)));
    EXPECT_FALSE(f.state.IsBackupOkay);
    const auto& shown = f.fake.prompter.shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text.rfind(u"Beim Überprüfen der Sicherungsdatei wurde ein Problem festgestellt!", 0),
              0u);
    EXPECT_EQ(
        shown[1].text,
        u"Für die Software Avira Antivirus steht eine ausführliche Anleitung bereit. Soll sie angezeigt "
        u"werden?");
    EXPECT_EQ(opened, answer == platform::kIdYes ? std::vector<RunPage>{RunPage::AviraGuide}
                                                 : std::vector<RunPage>{});
  }
}

}  // namespace
}  // namespace zn::backup
