// The backup wizard as the user meets it under Wine: the form bound to its flow, worked by control
// names, over the real registry (sandboxed) with the Outlook stand-in, a mail profile with two
// data files, real message boxes and file dialogs, and the real archive, report and history log.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "Win32Fixtures.h"
#include "app/HelpPages.h"
#include "app/backupwizard/BackupWizard.h"
#include "app/prefs/TPrefDlg.h"
#include "archive/ZipReader.h"
#include "automation/TaskFile.h"
#include "backup/ArchiveMetadata.h"
#include "foundation/Paths.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "livecopy/LiveCopyClient.h"
#include "livecopy/RegisteredService.h"
#include "outlook/ChosenVersion.h"
#include "outlook/InstallationProbes.h"
#include "outlook/ProcessPrimitives.h"
#include "platform/win32/Win32NamedPipes.h"
#include "platform/win32/Win32Platform.h"
#include "support/ChildProcess.h"
#include "support/FakeKeepAwake.h"
#include "support/FakeShellLauncher.h"
#include "support/MovedShellFolders.h"
#include "support/Printing.h"
#include "support/TempFolder.h"
#include "support/WatchedStreams.h"
#include "text/Case.h"
#include "text/Numbers.h"
#include "text/Utf.h"
#include "ui/Capture.h"
#include "ui/driver/DialogAnswers.h"
#include "ui/driver/UiDriver.h"

namespace zn::app::wizard {
namespace {

class RecordingHints : public backup::HintDisplay {
 public:
  std::vector<std::u16string> shown;
  void ShowHint(std::u16string_view text, std::u16string_view) override { shown.emplace_back(text); }
};

// The real shell; shell links are COM objects, whose classes only the real registry names.
class LiftedShell : public platform::Shell {
 public:
  LiftedShell(platform::Shell& real, const test::RegistrySandbox& sandbox) : real_(real), sandbox_(sandbox) {}
  bool SaveShortcut(const platform::Shortcut& link, std::u16string_view path) override {
    test::SandboxLift lift(sandbox_);
    return real_.SaveShortcut(link, path);
  }
  std::optional<platform::Shortcut> LoadShortcut(std::u16string_view path) override {
    test::SandboxLift lift(sandbox_);
    return real_.LoadShortcut(path);
  }
  bool DeleteToRecycleBin(std::u16string_view path) override { return real_.DeleteToRecycleBin(path); }
  void NotifyAssociationsChanged() override { real_.NotifyAssociationsChanged(); }

 private:
  platform::Shell& real_;
  const test::RegistrySandbox& sandbox_;
};

// Where the archive of the interactive run is left for 7-Zip, which ctest runs on it afterwards
// (backup_wizard_archive_7zip), and the password it takes.
const char16_t kForSevenZip[] = u"tests\\app\\wizard_backup.zentrova";
const char16_t kPassword[] = u"Wizard-Test7";

std::string Joined(const std::vector<std::u16string>& lines) {
  std::string joined;
  for (const std::u16string& line : lines) joined += text::ToUtf8(line) + "\n";
  return joined;
}

std::vector<std::u16string> Texts(const ui::DialogAnswers& answers) {
  std::vector<std::u16string> texts;
  for (const ui::SeenDialog& seen : answers.Seen())
    if (seen.name == u"#32770") texts.push_back(seen.text);
  return texts;
}

// The system's drives, but with as little room as a test asks for.
class TightVolumes : public platform::Volumes {
 public:
  explicit TightVolumes(platform::Volumes& real) : real_(real) {}
  std::optional<uint64_t> freeBytes;  // set: every drive has that much room
  uint64_t FreeBytes(std::u16string_view path) override { return freeBytes.value_or(real_.FreeBytes(path)); }
  std::optional<platform::VolumeInfo> Information(std::u16string_view root) override {
    return real_.Information(root);
  }
  platform::DriveKind Kind(std::u16string_view root) override { return real_.Kind(root); }
  std::vector<std::u16string> Drives() override { return real_.Drives(); }
  bool ConnectNetworkDrive(std::u16string_view localName, std::u16string_view remotePath) override {
    return real_.ConnectNetworkDrive(localName, remotePath);
  }

 private:
  platform::Volumes& real_;
};

class BackupWizardTest : public testing::Test {
 protected:
  void SetUp() override {
    outlook::ChosenOutlookVersion() = u"16";
    tmp_.Write(u"Büro.pst", std::string(3 << 20, 'p'));
    tmp_.Write(u"Archiv.pst", std::string(100000, 'a'));
    test::InstallOutlookWithProfile(
        platform_.registry, platform_.system,
        {{tmp_ / u"Büro.pst", u"Persönliche Ordner"}, {tmp_ / u"Archiv.pst", u"Archiv"}});
    const std::u16string outlookFolder =
        folders_.Path(platform::ShellFolder::RoamingAppData) + u"\\Microsoft\\Outlook";
    ASSERT_EQ(platform_.files.MakeFolders(outlookFolder), 0u);
    ASSERT_EQ(platform_.files.WriteAll(outlookFolder + u"\\OutlPrnt", "Drucker"), 0u);
  }

  BackupWizard& Open(WizardMode mode, livecopy::LiveCopyClient* liveCopy = nullptr) {
    WizardOpening opening;
    opening.mode = mode;
    opening.buttonCaption = mode == WizardMode::Automation ? u" &Automatisch sichern " : u"Daten &sichern";
    for (const outlook::TOutlookInstall& install :
         outlook::InstallationProbes(platform_).GetInstalledOutlookVersions())
      if (install.Version == 16) opening.outlook = install;
    WizardServices services;
    services.afterRun.hints = &hints_;
    services.launcher = &launcher_;
    services.keepAwake = &awake_;
    services.liveCopy = liveCopy;
    // The form decodes its pictures with the codecs the real registry names.
    test::SandboxLift lift(sandbox_);
    wizard_ = std::make_unique<BackupWizard>(nullptr, platform_, std::move(opening), std::move(services),
                                             nullptr, 96);
    return *wizard_;
  }

  // The one archive of the backup folder.
  std::u16string ArchiveIn(const std::u16string& folder) {
    const auto archives = platform_.files.List(folder, u"*.zentrova");
    return archives.size() == 1 ? folder + archives[0].name : u"";
  }
  std::vector<std::u16string> FileNames(const std::u16string& folder) {
    std::vector<std::u16string> names;
    for (const platform::FileInfo& info : platform_.files.List(folder, u"*.*"))
      if (!info.IsFolder()) names.push_back(info.name);
    return names;
  }
  // A picture of the wizard for review; the picture codec is found in the real registry.
  void Capture(std::u16string_view name) {
    test::SandboxLift lift(sandbox_);
    EXPECT_TRUE(ui::SaveFormPicture(wizard_->Form(),
                                    test::BuiltProgram(u"tests\\app\\" + std::u16string(name) + u".png")));
  }
  static void ExpectAllWent(const ui::DialogAnswers& answers) {
    EXPECT_EQ(answers.Pending(), 0u);
    for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
  }

  test::RegistrySandbox sandbox_;
  test::TempFolder tmp_;
  platform::Win32Adapters adapters_;
  test::MovedShellFolders folders_{adapters_.folders,
                                   adapters_.files,
                                   tmp_ / u"Benutzer\\",
                                   {{platform::ShellFolder::Documents, u"Dokumente"},
                                    {platform::ShellFolder::RoamingAppData, u"Roaming"},
                                    {platform::ShellFolder::LocalAppData, u"Local"},
                                    {platform::ShellFolder::Desktop, u"Desktop"},
                                    {platform::ShellFolder::Favorites, u"Favoriten"},
                                    {platform::ShellFolder::Temp, u"Temp"}}};
  test::WatchedStreams streams_{adapters_.streams};
  test::SandboxedDpapi dpapi_{sandbox_};
  LiftedShell shell_{adapters_.shell, sandbox_};
  TightVolumes volumes_{adapters_.volumes};
  platform::Platform platform_ = platform::Overridden(
      adapters_.Bind(),
      {.streams = &streams_, .volumes = &volumes_, .folders = &folders_, .shell = &shell_, .dpapi = &dpapi_});
  RecordingHints hints_;
  test::FakeShellLauncher launcher_;
  test::FakeKeepAwake awake_;
  std::unique_ptr<BackupWizard> wizard_;
};

// From the start card through every card to the report: the data files listed, one of them and
// one element left out, the password and comment in the archive, the report on its card.
TEST_F(BackupWizardTest, InteractiveBackupFromStartToReport) {
  const std::u16string folder = tmp_ / u"Sicherungen\\";
  BackupWizard& wizard = Open(WizardMode::Interactive);
  streams_.WatchOnce(folder, [&] { Capture(u"wizard_run_busy"); });
  ui::DialogAnswers answers;
  std::vector<std::u16string> dataFiles, report;
  std::u16string selectionEnd, profileShown;
  answers.Form(u"TWizardDlg", [&](ui::UiDriver& w) {
    ASSERT_TRUE(w.IsVisible(u"BtnChooseOutlook"));
    EXPECT_FALSE(w.IsEnabled(u"BtnNext"));
    w.Click(u"BtnChooseOutlook");
    profileShown = w.SelectedText(u"CBProfile");
    w.Type(u"EditBackupDir", folder);
    w.Type(u"EditComment", u"Vor dem Umzug");
    w.Type(u"editPW", kPassword);
    w.Type(u"editPWWdh", kPassword);
    EXPECT_GT(w.Get<ui::ProgressBar>(u"QualityPBar").Position(), 0);
    w.Click(u"BtnNext");  // the folder is created on the way

    ASSERT_TRUE(w.IsVisible(u"ListBoxDatendatei"));
    dataFiles = w.Items(u"ListBoxDatendatei");
    EXPECT_TRUE(w.RowChecked(u"ListBoxDatendatei", 0));
    w.TickRow(u"ListBoxDatendatei", 1, false);
    EXPECT_FALSE(w.RowChecked(u"ListBoxDatendatei", 1));
    w.Click(u"BtnNext");

    ASSERT_TRUE(w.IsVisible(u"CBSave2"));
    EXPECT_TRUE(w.IsChecked(u"CBSave2"));
    w.Click(u"CBSave2");
    EXPECT_FALSE(w.IsChecked(u"CBSave2"));
    EXPECT_TRUE(w.IsChecked(u"CBSave8"));
    for (int card = 3; card < 7; ++card) w.Click(u"BtnNext");

    ASSERT_TRUE(w.IsVisible(u"LblSelectionEnd"));
    selectionEnd = w.Caption(u"LblSelectionEnd");
    EXPECT_EQ(w.TextColor(u"LblSelectionEnd"), ui::kBlack);
    EXPECT_EQ(w.Caption(u"BtnNext"), u"&Fertig stellen");
    w.Click(u"BtnNext");  // the run

    EXPECT_TRUE(w.Caption(u"LblStatus").starts_with(u"Backup war ERFOLGREICH! Zeit: "));
    EXPECT_EQ(w.TextColor(u"LblStatus"), ui::kGreen);
    EXPECT_EQ(w.Caption(u"BtnNext"), u"&Report");
    EXPECT_TRUE(w.IsEnabled(u"BtnNext"));
    EXPECT_FALSE(w.IsEnabled(u"BtnBack"));
    EXPECT_EQ(w.Caption(u"BtnCancel"), u"&Beenden");
    // Only what was chosen is in the overview, each with its final picture.
    EXPECT_TRUE(w.IsVisible(u"LblOvPrinter"));
    EXPECT_EQ(w.Get<ui::Image>(u"ImgOvPrinter").Tag(), 1);
    EXPECT_EQ(w.Get<ui::Image>(u"ImgOvDataFiles").Tag(), 1);
    EXPECT_FALSE(w.IsVisible(u"LblOvOutSymbol"));
    Capture(u"wizard_run_done");
    w.Click(u"BtnNext");

    EXPECT_TRUE(w.IsVisible(u"Memo1"));
    EXPECT_TRUE(w.IsVisible(u"btnPrint"));
    report = wizard.Form().CardReport.Memo1.Lines();
    w.Click(u"BtnCancel");
  });
  answers.MessageBox(IDYES);  // create the folder
  answers.MessageBox(IDNO);   // show the archive in the Explorer
  EXPECT_FALSE(wizard.Run());
  ExpectAllWent(answers);
  EXPECT_EQ(
      Texts(answers),
      (std::vector<std::u16string>{
          u"Der angegebene Ordner existiert nicht!\r\nSoll er angelegt werden?",
          u"Backup war ERFOLGREICH!\r\n\r\nMöchten Sie die Sicherungsdatei im Windows Explorer anzeigen "
          u"lassen?"}));
  EXPECT_EQ(hints_.shown,
            (std::vector<std::u16string>{
                u"Hinweis! \r\n\r\nBitte überprüfen Sie, ob Sie das richtige Outlookprofil gesichert "
                u"haben, denn mit unter 10MB ist die Sicherungsdatei viel zu klein!"}));
  EXPECT_EQ(profileShown, u"Büro (Standard)");
  EXPECT_EQ(dataFiles, (std::vector<std::u16string>{u"Persönliche Ordner: Büro.pst (3,00 MB)",
                                                    u"Archiv: Archiv.pst (97,66 KB)"}));
  EXPECT_EQ(selectionEnd,
            u"Die Sicherung des Outlook-Profils\r\n\r\nBüro (Standard)\r\n\r\nwird durchgeführt "
            u"und im Ordner \r\n\r\n" +
                folder + u"\r\n\r\nabgelegt.");
  EXPECT_FALSE(awake_.Awake());

  const std::u16string archivePath = ArchiveIn(folder);
  ASSERT_FALSE(archivePath.empty()) << Joined(FileNames(folder));
  // The report card shows the whole report, as saved next to the archive.
  std::string saved;
  ASSERT_EQ(platform_.files.ReadAll(archivePath.substr(0, archivePath.size() - 9) + u".log", saved), 0u);
  ASSERT_EQ(saved.substr(0, 2), "\xFF\xFE");
  std::u16string savedText(saved.size() / 2 - 1, u' ');
  std::memcpy(savedText.data(), saved.data() + 2, savedText.size() * 2);
  std::u16string shown;
  for (const std::u16string& line : report) shown += line + u"\r\n";
  EXPECT_EQ(shown, savedText);
  EXPECT_NE(shown.find(archivePath), std::u16string::npos) << Joined(report);

  archive::ZipReader reader(archive::ArchivePorts::Of(platform_), archivePath);
  reader.SetPassword(text::ToUtf8(kPassword));
  EXPECT_TRUE(reader.Test().ok());
  std::vector<std::u16string> entries;
  for (const auto& entry : reader.Entries()) entries.push_back(entry.name);
  EXPECT_NE(std::find(entries.begin(), entries.end(), tmp_ / u"Büro.pst"), entries.end());
  EXPECT_EQ(std::find(entries.begin(), entries.end(), tmp_ / u"Archiv.pst"), entries.end());
  const std::u16string comment = platform_.codePage.Decode(reader.Comment());
  EXPECT_EQ(backup::ReadCommentValue(comment, u"Office", u"UserProfile"), u"Büro");
  EXPECT_EQ(backup::ReadCommentValue(comment, u"DataFiles", u"OutlookPST0"), tmp_ / u"Büro.pst");
  EXPECT_EQ(backup::ReadCommentValue(comment, u"DataFiles", u"OutlookPST1"), u"");
  EXPECT_EQ(backup::ReadCommentValue(comment, u"ZNTPrefs", u"Printer"), u"1");
  EXPECT_EQ(backup::ReadCommentValue(comment, u"ZNTPrefs", u"OutSymbol"), u"0");
  EXPECT_NE(comment.find(u"Vor dem Umzug"), std::u16string::npos) << test::PrintToString(comment);

  const std::u16string forSevenZip = test::BuiltProgram(kForSevenZip);
  platform_.files.RemoveFile(forSevenZip);
  EXPECT_TRUE(platform_.files.CopyTo(archivePath, forSevenZip, true));
}

// Too little room for the backup: after the free-space dialog the preferences open over the wizard
// on their folder page; the backup folder chosen there is the wizard's folder afterwards.
TEST_F(BackupWizardTest, TooLittleSpaceOpensThePreferencesOnTheirFolderPage) {
  const std::u16string folder = tmp_ / u"Sicherungen\\";
  const std::u16string other = tmp_ / u"Anderswo\\";
  ASSERT_EQ(platform_.files.MakeFolders(folder), 0u);
  ASSERT_EQ(platform_.files.MakeFolders(other), 0u);
  volumes_.freeBytes = 1000;
  foundation::SettingsStore settings(platform_);
  BackupWizard& wizard = Open(WizardMode::Interactive);
  prefs::PrefsPage pageShown = prefs::PrefsPage::Surface;
  std::u16string ownerName;
  wizard.SetFolderPreferences([&](ui::Form& owner) {
    ownerName = owner.Name();
    prefs::TPrefDlg dialog(&owner, {platform_, settings, launcher_, {}}, {true, u"Windows", u"", 11, false},
                           {}, 96);
    dialog.ShowPage(prefs::PrefsPage::Folders);
    return dialog.ShowModal() == ui::ModalResult::Ok;
  });
  ui::DialogAnswers answers;
  std::u16string folderAfter;
  answers.Form(u"TWizardDlg", [&](ui::UiDriver& w) {
    w.Click(u"BtnChooseOutlook");
    w.Type(u"EditBackupDir", folder);
    w.Type(u"editPW", kPassword);
    w.Type(u"editPWWdh", kPassword);
    for (int card = 1; card < 7; ++card) w.Click(u"BtnNext");  // the last one checks the room
    folderAfter = wizard.Flow().State().EditBackupDir;
    w.Click(u"BtnCancel");
  });
  answers.Form(u"TDiskFreeDlg", [](ui::UiDriver& d) { d.GetForm().Close(); });
  answers.Form(u"TPrefDlg", [&](ui::UiDriver& p) {
    pageShown = static_cast<prefs::TPrefDlg&>(p.GetForm()).ActivePage();
    p.Type(u"EdBakFolder", other);
    p.Click(u"BtnOk");
  });
  answers.MessageBox(IDYES);  // cancel the wizard
  wizard.Run();
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
  EXPECT_EQ(ownerName, u"TWizardDlg");
  EXPECT_EQ(pageShown, prefs::PrefsPage::Folders);
  EXPECT_EQ(settings.ReadSettingString(foundation::keys::kBakFolder), other);
  EXPECT_EQ(folderAfter, other);
}

// A password the ANSI code page cannot hold, then a repetition that differs: each keeps the wizard
// on the profile card with the focus in the field to correct.
TEST_F(BackupWizardTest, PasswordOutsideTheCodePageOrWronglyRepeatedIsRefused) {
  const std::u16string folder = tmp_ / u"Sicherungen\\";
  ASSERT_EQ(platform_.files.MakeFolders(folder), 0u);
  BackupWizard& wizard = Open(WizardMode::Interactive);
  struct Try {
    const char16_t *password, *repetition;
  };
  std::vector<std::u16string> focused;
  std::vector<bool> stayed;
  bool reachedDataFiles = false;
  ui::DialogAnswers answers;
  answers.Form(u"TWizardDlg", [&](ui::UiDriver& w) {
    w.Click(u"BtnChooseOutlook");
    w.Type(u"EditBackupDir", folder);
    for (const Try& t : {Try{u"Жук", u"Жук"}, Try{u"Käfer", u"Kafer"}}) {
      w.Type(u"editPW", t.password);
      w.Type(u"editPWWdh", t.repetition);
      w.Click(u"BtnNext");
      stayed.push_back(w.IsVisible(u"LblTitleProfile"));
      focused.push_back(w.FocusedName());
    }
    w.Type(u"editPWWdh", u"Käfer");
    w.Click(u"BtnNext");
    reachedDataFiles = w.IsVisible(u"ListBoxDatendatei");
    w.Click(u"BtnCancel");
  });
  answers.MessageBox(IDOK).MessageBox(IDOK).MessageBox(IDYES);
  EXPECT_FALSE(wizard.Run());
  ExpectAllWent(answers);
  EXPECT_EQ(
      Texts(answers),
      (std::vector<std::u16string>{
          u"Für das Passwort können Sie keine speziellen Unicodezeichen verwenden! Wählen Sie daher ein "
          u"anderes Passwort.",
          u"Die Wiederholung des Passworts stimmt nicht überein!",
          u"Die Sicherung der Daten wurde noch nicht vollständig angelegt.\r\n\r\nSind Sie sicher, dass Sie "
          u"den Assistenten beenden möchten?"}));
  EXPECT_EQ(stayed, (std::vector<bool>{true, true}));
  EXPECT_EQ(focused, (std::vector<std::u16string>{u"editPW", u"editPWWdh"}));
  EXPECT_TRUE(reachedDataFiles);
  EXPECT_TRUE(platform_.files.List(folder, u"*.*").empty());
}

// The user cancels while the run writes the archive. Yes: the run stops, the report card can still
// be reached, and closing the wizard removes what the run left. Cancel: the wizard closes by itself
// once the run has stopped. Either way neither the archive nor its report is left, and the history
// log closes the run's block as cancelled.
TEST_F(BackupWizardTest, CancelDuringTheRunLeavesNoArchiveAndLogsTheCancel) {
  struct Case {
    const char* what;
    int answer;
  };
  for (const Case& c : {Case{"Yes, then closed from the report card", IDYES}, Case{"Cancel", IDCANCEL}}) {
    SCOPED_TRACE(c.what);
    const std::u16string folder = tmp_ / (u"Sicherungen " + text::IntText(c.answer) + u"\\");
    ASSERT_EQ(platform_.files.MakeFolders(folder), 0u);
    BackupWizard& wizard = Open(WizardMode::Interactive);
    // The click waits in the queue until the run next lets the window handle its messages.
    streams_.WatchOnce(folder, [&] {
      if (c.answer == IDYES) Capture(u"wizard_run_cancel");
      PostMessageW(wizard.Form().BtnCancel.Handle(), BM_CLICK, 0, 0);
    });
    std::u16string status;
    std::vector<std::u16string> report, leftBeforeClosing;
    ui::DialogAnswers answers;
    answers.Form(u"TWizardDlg", [&](ui::UiDriver& w) {
      w.Click(u"BtnChooseOutlook");
      w.Type(u"EditBackupDir", folder);
      for (int card = 1; card < 8; ++card) w.Click(u"BtnNext");
      if (c.answer == IDCANCEL) return;  // closed with the run
      status = w.Caption(u"LblStatus");
      EXPECT_EQ(w.Get<ui::ProgressBar>(u"ProgressBackup").Position(), 0);
      EXPECT_EQ(w.Caption(u"BtnCancel"), u"&Beenden");
      EXPECT_EQ(w.Caption(u"BtnNext"), u"&Report");
      w.Click(u"BtnNext");
      EXPECT_TRUE(w.IsVisible(u"Memo1"));
      report = wizard.Form().CardReport.Memo1.Lines();
      leftBeforeClosing = FileNames(folder);
      w.Click(u"BtnCancel");
    });
    answers.MessageBox(c.answer).MessageBox(IDOK);
    EXPECT_FALSE(wizard.Run());
    ExpectAllWent(answers);
    EXPECT_EQ(Texts(answers),
              (std::vector<std::u16string>{u"Die Sicherung der Daten ist noch nicht vollständig!\r\n\r\nSoll "
                                           u"der Vorgang abgebrochen werden?",
                                           u"Die Sicherung der Daten wurde abgebrochen!"}));
    if (c.answer == IDYES) {
      EXPECT_TRUE(status.starts_with(u"Die Sicherung der Daten wurde abgebrochen! Zeit: "))
          << test::PrintToString(status);
      EXPECT_NE(std::find(report.begin(), report.end(), u"* ABBRUCH DER SICHERUNG DURCH BENUTZER! *"),
                report.end())
          << Joined(report);
      EXPECT_EQ(leftBeforeClosing.size(), 2u)
          << "the report and the history log: " << Joined(leftBeforeClosing);
    }
    EXPECT_EQ(FileNames(folder), std::vector<std::u16string>{u"Zentrova.log"});

    std::string bytes;
    ASSERT_EQ(platform_.files.ReadAll(folder + u"Zentrova.log", bytes), 0u);
    // The run's block of the history log closes with its status, once.
    const std::u16string history = platform_.codePage.Decode(bytes);
    const std::u16string block = history.substr(history.rfind(u"Version  : "));
    EXPECT_TRUE(block.ends_with(u"\r\nStatus   : ABGEBROCHEN\r\n--------------------------\r\n"))
        << test::PrintToString(history);
    EXPECT_EQ(block.find(u"Status   : "), block.rfind(u"Status   : ")) << test::PrintToString(history);
  }
}

// The 1-click backup with Chrome installed but without data of this user: Chrome's overview line
// says so in place of its caption, greyed and without a picture; the other lines keep theirs.
TEST_F(BackupWizardTest, ABrowserWithoutItsDataShowsWhyOnItsOverviewLine) {
  const std::u16string folder = tmp_ / u"Sicherungen\\";
  ASSERT_EQ(platform_.files.MakeFolders(folder), 0u);
  foundation::SettingsStore(platform_).WriteSettingString(foundation::keys::kBakFolder, folder);
  ASSERT_TRUE(platform_.registry
                  .CreateKey(platform::RegRoot::LocalMachine,
                             u"SOFTWARE\\Clients\\StartMenuInternet\\Google Chrome", platform::kKeyAllAccess)
                  ->WriteValue(u"", platform::RegString(u"Google Chrome")));
  Open(WizardMode::Interactive);
  std::u16string chromeCaption;
  bool chromeEnabled = true, printerEnabled = false;
  int chromePicture = 0, printerPicture = -1;
  ui::DialogAnswers answers;
  answers.Form(u"TWizardDlg", [&](ui::UiDriver& w) {
    w.Click(u"BtnFullBackup");
    ASSERT_TRUE(w.IsVisible(u"LblOvChrome"));
    chromeCaption = w.Caption(u"LblOvChrome");
    chromeEnabled = w.IsEnabled(u"LblOvChrome");
    chromePicture = w.Get<ui::Image>(u"ImgOvChrome").Tag();
    printerEnabled = w.IsEnabled(u"LblOvPrinter");
    printerPicture = w.Get<ui::Image>(u"ImgOvPrinter").Tag();
    Capture(u"wizard_run_absent_browser");
    w.Click(u"BtnCancel");
  });
  answers.MessageBox(IDNO);  // show the archive in the Explorer
  wizard_->Run();
  ExpectAllWent(answers);
  EXPECT_EQ(chromeCaption, u"Google Chrome Favoriten nicht gefunden!");
  EXPECT_FALSE(chromeEnabled);
  EXPECT_EQ(chromePicture, -1);
  EXPECT_TRUE(printerEnabled);
  EXPECT_EQ(printerPicture, 1);
  EXPECT_FALSE(ArchiveIn(folder).empty()) << Joined(FileNames(folder));
}

// The 1-click backup makes the checks of the cards: with Word running it stops on the Office card
// and asks to close Word, as Next on that card does; nothing is saved.
TEST_F(BackupWizardTest, OneClickBackupAsksToCloseWordFirst) {
  const std::u16string folder = tmp_ / u"Sicherungen\\";
  ASSERT_EQ(platform_.files.MakeFolders(folder), 0u);
  foundation::SettingsStore(platform_).WriteSettingString(foundation::keys::kBakFolder, folder);
  // Word: the Outlook stand-in under Word's program name.
  ASSERT_EQ(platform_.files.MakeFolders(tmp_ / u"Office"), 0u);
  ASSERT_TRUE(platform_.files.CopyTo(test::OutlookDouble(16), tmp_ / u"Office\\WINWORD.EXE", true));
  test::StartedProgram word(platform_, test::Quoted(tmp_ / u"Office\\WINWORD.EXE"));
  ASSERT_TRUE(word.Started());
  ASSERT_TRUE(
      test::WaitFor([&] { return outlook::IsProcessRunning(platform_.processControl, u"winword.exe"); }));
  Open(WizardMode::Interactive);
  bool onOfficeCard = false, wordTicked = false;
  ui::DialogAnswers answers;
  answers.Form(u"TWizardDlg", [&](ui::UiDriver& w) {
    w.Click(u"BtnFullBackup");
    onOfficeCard = w.IsVisible(u"CBSave33");
    wordTicked = w.IsChecked(u"CBSave33");
    w.Click(u"BtnCancel");
  });
  answers.MessageBox(IDOK).MessageBox(IDYES);  // close Word; leave the wizard
  wizard_->Run();
  ExpectAllWent(answers);
  EXPECT_EQ(
      Texts(answers),
      (std::vector<std::u16string>{
          u"Schließen Sie bitte \"Word\"!\rDamit die Schnellbausteine und Formatvorlagen gesichert werden "
          u"können, muss dieses Programm geschlossen sein.",
          u"Die Sicherung der Daten wurde noch nicht vollständig angelegt.\r\n\r\nSind Sie sicher, dass Sie "
          u"den Assistenten beenden möchten?"}));
  EXPECT_TRUE(onOfficeCard);
  EXPECT_TRUE(wordTicked);
  EXPECT_TRUE(ArchiveIn(folder).empty()) << Joined(FileNames(folder));
}

// Backups while Outlook runs, with a live-copy service of the other bitness that is registered with
// arguments after its program, as services are: the run stops, says which version is needed and
// offers the download page, which Yes opens.
TEST_F(BackupWizardTest, ALiveCopyServiceOfTheOtherBitnessOffersItsDownloadPage) {
  const std::u16string folder = tmp_ / u"Sicherungen\\";
  ASSERT_EQ(platform_.files.MakeFolders(folder), 0u);
  const std::u16string service = test::BuiltProgram(u"tests\\doubles\\LiveCopy\\LVCService.exe");
  foundation::RegistryHelpers(platform_.registry, platform_.system)
      .WriteString(foundation::kRootLocalMachine, livecopy::kServiceKey, u"ImagePath",
                   test::Quoted(service) + u" /service");
  foundation::SettingsStore(platform_).WriteSettingBool(foundation::keys::kNoOutlookControl, true);
  ASSERT_FALSE(WaitNamedPipeW(L"\\\\.\\pipe\\PipeLVC", 0)) << "a stand-in of an earlier test still serves";
  test::StartedProgram lvc(platform_, test::Quoted(service) + u" /bits:32");
  ASSERT_TRUE(lvc.Started());
  ASSERT_TRUE(test::WaitFor([] { return WaitNamedPipeW(L"\\\\.\\pipe\\PipeLVC", 0) != FALSE; }));
  platform::Win32NamedPipes pipes;
  livecopy::LiveCopyClient liveCopy(platform_, pipes, [](const std::u16string&) {});
  BackupWizard& wizard = Open(WizardMode::Interactive, &liveCopy);
  std::u16string status;
  ui::DialogAnswers answers;
  answers.Form(u"TWizardDlg", [&](ui::UiDriver& w) {
    w.Click(u"BtnChooseOutlook");
    w.Type(u"EditBackupDir", folder);
    for (int card = 1; card < 8; ++card) w.Click(u"BtnNext");
    status = w.Caption(u"LblStatus");
    w.Click(u"BtnCancel");
  });
  answers.MessageBox(IDOK).MessageBox(IDYES).MessageBox(IDOK);
  wizard.Run();
  ExpectAllWent(answers);
  EXPECT_EQ(Texts(answers),
            (std::vector<std::u16string>{
                u"Sie haben die falsche Version des Live Volume Couriers installiert. Für ihr 64Bit "
                u"Windows-System müssen Sie die 64Bit Version des Programms installieren!",
                u"Möchten Sie die Downloadseite des Live Volume Courier Programms öffnen?",
                u"Die Sicherung der Daten wurde abgebrochen!"}));
  ASSERT_EQ(launcher_.launches.size(), 1u);
  EXPECT_EQ(launcher_.launches[0].file, kLiveCopyDownloadAddress);
  EXPECT_EQ(launcher_.launches[0].verb, u"open");
  EXPECT_TRUE(status.starts_with(u"Die Sicherung der Daten wurde abgebrochen!"))
      << test::PrintToString(status);
  EXPECT_TRUE(ArchiveIn(folder).empty()) << Joined(FileNames(folder));
}

// An automated backup prepared: the task file saved for the task scheduler, the scheduler entry
// created with schtasks, a shortcut that starts the task; leaving before anything is saved, or
// with the task file only, asks first.
TEST_F(BackupWizardTest, AutomationSavesTaskFileSchedulerEntryAndShortcut) {
  const std::u16string folder = tmp_ / u"Sicherungen\\", taskFile = tmp_ / u"Aufgaben\\Büro täglich.zvt";
  const std::u16string desktop = folders_.Path(platform::ShellFolder::Desktop);
  const std::u16string entryName = u"ZN Assistent " + text::IntText(static_cast<int>(GetCurrentProcessId()));
  ASSERT_EQ(platform_.files.MakeFolders(folder), 0u);
  ASSERT_EQ(platform_.files.MakeFolders(tmp_ / u"Aufgaben"), 0u);
  BackupWizard& wizard = Open(WizardMode::Automation);
  ui::DialogAnswers answers;
  bool taskCardShown = false;
  answers.Form(u"TWizardDlg", [&](ui::UiDriver& w) {
    ASSERT_TRUE(w.IsVisible(u"EditBackupDir"));
    EXPECT_FALSE(w.IsEnabled(u"BtnBack"));
    w.Type(u"EditBackupDir", folder);
    w.Click(u"BtnNext");
    ASSERT_TRUE(w.IsVisible(u"chkAllPST"));
    w.SetChecked(u"chkAllPST", true);
    for (int card = 2; card < 7; ++card) w.Click(u"BtnNext");

    ASSERT_TRUE(w.IsVisible(u"PnlAutomat"));
    EXPECT_FALSE(w.IsVisible(u"BtnNext"));
    EXPECT_EQ(w.Caption(u"BtnCancel"), u"&Schließen");
    w.Click(u"BtnCancel");  // answered No: the wizard stays
    ASSERT_TRUE(w.IsVisible(u"BtnSaveBatch"));
    w.Click(u"BtnSaveBatch");
    taskCardShown = w.IsVisible(u"edtaskName");
    w.Click(u"BtnCancel");  // the scheduler entry is missing; answered No
    w.Type(u"edtaskName", entryName);
    w.Click(u"btnCreateTask");
    w.Click(u"BtnBack");
    w.Click(u"btnSaveLink");
    w.Click(u"BtnCancel");  // everything is saved: no question
  });
  answers.MessageBox(IDNO).FileDialog(taskFile).MessageBox(IDNO).MessageBox(IDOK).FileDialog(
      desktop + u"\\Büro täglich.lnk");
  EXPECT_FALSE(wizard.Run());
  ExpectAllWent(answers);
  // Message boxes and the two save dialogs, in their order.
  std::vector<std::u16string> captions;
  for (const ui::SeenDialog& seen : answers.Seen()) captions.push_back(seen.caption);
  EXPECT_EQ(captions,
            (std::vector<std::u16string>{u"Zentrova : Automatisch sichern", u"Zentrova",
                                         u"Geben Sie den Namen der ZNTask-Datei an:", u"Zentrova",
                                         u"Zentrova", u"Geben Sie die Bezeichnung der Verknüpfung an:"}));
  const std::vector<std::u16string> texts = Texts(answers);
  ASSERT_EQ(texts.size(), 5u) << Joined(texts);
  EXPECT_EQ(
      texts[0],
      u"Die Einstellungen zum automatisierten Sichern der Daten wurden noch nicht gespeichert.\r\n\r\nSind "
      u"Sie sicher, dass Sie den Assistenten beenden möchten?");
  EXPECT_EQ(texts[2],
            u"Sie haben noch nicht den Eintrag im Aufgabenplaner angelegt!\r\n\r\nSoll das Fenster wirklich "
            u"geschlossen werden?");
  EXPECT_EQ(
      texts[3],
      u"Die Aufgabe wurde erfolgreich angelegt und wird zum angegebenen Zeitpunkt automatisch durch Windows "
      u"gestartet!");
  EXPECT_TRUE(taskCardShown);

  const auto task = automation::ReadTaskFile(platform_, taskFile);
  ASSERT_TRUE(task) << test::PrintToString(taskFile);
  EXPECT_EQ(task->profileName, u"Büro");
  EXPECT_TRUE(task->allDataFiles);
  EXPECT_EQ(task->savePath, folder);

  // The entry is where Wine's scheduler keeps it; it is removed again.
  const std::u16string system =
      foundation::WithBackslash(adapters_.folders.Path(platform::ShellFolder::System));
  EXPECT_TRUE(platform_.files.FileExists(system + u"Tasks\\Zentrova\\" + entryName));
  EXPECT_EQ(adapters_.processes.Run(test::Quoted(system + u"schtasks.exe") + u" /Delete /F /TN " +
                                        test::Quoted(u"Zentrova\\" + entryName),
                                    platform::kSwHide, true, nullptr),
            0);

  const auto link = platform_.shell.LoadShortcut(desktop + u"\\Büro täglich.lnk");
  ASSERT_TRUE(link);
  const std::u16string linkedTask =
      folders_.Path(platform::ShellFolder::RoamingAppData) + u"\\Zentrova\\parameter\\Büro täglich.zvt";
  EXPECT_EQ(link->arguments, u"\"" + linkedTask + u"\"");
  EXPECT_TRUE(platform_.files.FileExists(linkedTask));
  EXPECT_TRUE(text::EqualsNoCase(link->target, adapters_.system.ProgramPath()))
      << test::PrintToString(link->target);
}

}  // namespace
}  // namespace zn::app::wizard
