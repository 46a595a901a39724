// The backup run over the in-memory platform: what the archive holds (outer entries, inner
// settings archive, comment), what the report says, and the outcomes of a locked data file and of
// a cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "archive/ZipReader.h"
#include "backup/ArchiveMetadata.h"
#include "backup/RunBackup.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "support/FakeDpapi.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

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
};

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

  archive::ZipReader outer(archive::ArchivePorts::Of(f.fake.platform), f.state.archivePath);
  outer.SetPassword("Geheim");
  const std::u16string inner = u"C:\\Users\\Anna\\AppData\\Local\\Temp\\inner.zip";
  f.fake.files.AddFile(inner, outer.ReadToMemory(0));
  archive::ZipReader prefs(archive::ArchivePorts::Of(f.fake.platform), inner);
  std::vector<std::u16string> names;
  for (const auto& entry : prefs.Entries()) names.push_back(entry.name);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"REGISTRY\\POP3.OLS", u"REGISTRY\\PREFS1X1.OLS",
                                                u"REGISTRY\\ACCPWDS.OLS", u"OUTLOOK\\Signatures\\Anna.htm",
                                                u"REGISTRY\\JUNK.PUID"}));

  const std::u16string comment = f.fake.codePage.Decode(outer.Comment());
  EXPECT_EQ(ReadCommentValue(comment, u"ZNTPrefs", u"Pop3"), u"1");
  EXPECT_EQ(ReadCommentValue(comment, u"ZNTPrefs", u"Signaturen"), u"1");
  EXPECT_EQ(ReadCommentValue(comment, u"ZNTPrefs", u"OptJunk"), u"1");
  EXPECT_EQ(ReadCommentValue(comment, u"ZNTPrefs", u"OneNote"), u"0");  // not installed here
  EXPECT_TRUE(f.Reported(u"Es wurde keine OneNote Installation gefunden!"));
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
