// The main program's window, driven as a user would under Wine: start-up with its command line,
// the layout, the about box, the hint dialog and the password prompt.
#include <windows.h>

#include <gtest/gtest.h>

#include "LayoutChecks.h"
#include "ProgramStandIns.h"
#include "Win32Fixtures.h"
#include "app/MainProgram.h"
#include "app/TDiskFreeDlg.h"
#include "app/TFirefoxDlg.h"
#include "app/THinweisDlg.h"
#include "app/TOutlookVersionDlg.h"
#include "app/TPasswortEncryptDlg.h"
#include "app/backupwizard/WizardMessages.h"
#include "app/extractwizard/ExtractWizardCard.h"
#include "app/restorewizard/RestoreWizardCard.h"
#include "app/restorewizard/RestoreWizardMessages.h"
#include "archive/ZipWriter.h"
#include "backup/FreeSpaceCheck.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/SettingKeys.h"
#include "outlook/ChosenVersion.h"
#include "outlook/InstallationProbes.h"
#include "outlook/Messages.h"
#include "outlook/OutlookControl.h"
#include "outlook/ProcessPrimitives.h"
#include "outlook/VersionChoice.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32VersionResources.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"
#include "text/Format.h"
#include "ui/Memo.h"
#include "ui/Style.h"
#include "ui/driver/DialogAnswers.h"
#include "ui/driver/UiDriver.h"

namespace zn::app {
namespace {

namespace keys = foundation::keys;

// The shown form of that name among this thread's windows.
ui::Form* ShownForm(std::u16string_view name) {
  struct Search {
    std::u16string_view name;
    ui::Form* found = nullptr;
  } search{name};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) {
        auto& search = *reinterpret_cast<Search*>(data);
        ui::Form* form = ui::Form::FromHandle(window);
        if (form && form->Name() == search.name && IsWindowVisible(window)) search.found = form;
        return search.found ? FALSE : TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::u16string OwnProgramPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::u16string(path, path + wcslen(path));
}

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    fake_.system.programPath = OwnProgramPath();
    outlook::ChosenOutlookVersion().clear();
  }
  void TearDown() override {
    ui::SetApplicationStyle(u"Windows");
    outlook::ChosenOutlookVersion().clear();
  }

  // The program started with the arguments and its window shown, the posted first action done.
  MainProgram& Start(std::vector<std::u16string> arguments) { return Start(std::move(arguments), platform_); }
  MainProgram& Start(std::vector<std::u16string> arguments, platform::Platform& platform) {
    program_ =
        std::make_unique<MainProgram>(standIns_.Ports(platform), std::move(arguments), u"C:\\Users\\Anna");
    EXPECT_TRUE(program_->Start());
    driver_ = std::make_unique<ui::UiDriver>(program_->Window());
    program_->Window().Show();
    driver_->Pump();
    return *program_;
  }
  // Outlook 2016 installed as the stand-in of this build (its file carries the version resource).
  std::u16string InstallOutlook() {
    const std::u16string program = test::OutlookDouble(16);
    foundation::RegistryHelpers(fake_.registry, fake_.system)
        .WriteString(foundation::kRootLocalMachine, outlook::ProbeKey(1), u"", program);
    fake_.files.AddFile(program, "MZ");
    return program;
  }
  void Expect(const std::vector<std::u16string>& texts) {
    std::vector<std::u16string> shown;
    for (const test::ShownMessage& message : fake_.prompter.shown()) shown.push_back(message.text);
    EXPECT_EQ(shown, texts);
  }

  test::FakePlatform fake_;
  platform::Win32VersionResources versions_;
  platform::Platform platform_ = platform::Overridden(fake_.platform, {.versions = &versions_});
  foundation::SettingsStore settings_{fake_.platform};
  // The same platform, but with the real process list and windows: for the Outlook stand-in.
  platform::Win32ProcessControl realProcesses_;
  platform::Platform withRealProcesses_ =
      platform::Overridden(platform_, {.processControl = &realProcesses_});
  test::ProgramStandIns standIns_;
  std::unique_ptr<MainProgram> program_;
  std::unique_ptr<ui::UiDriver> driver_;
};

TEST_F(MainWindowTest, AboutBoxShowsTheVersionOfTheProgramFile) {
  settings_.WriteSettingString(keys::kStyle, u"Windows");  // classic menu bar
  Start({});
  ui::DialogAnswers answers;
  std::u16string version, caption;
  answers.Form(u"TAboutDlg", [&](ui::UiDriver& about) {
    version = about.Caption(u"LblVersion");
    caption = about.GetForm().Caption();
    about.Click(u"BtnOK");
  });
  driver_->ChooseMenu(u"MnuAbout");
  EXPECT_EQ(version, u"Version 11.20 [205.1145]");
  EXPECT_EQ(caption, u"Info ");
  EXPECT_EQ(answers.Pending(), 0u);
}

// The menu's update check waits for "&Start"; it then asks the server and reports in its log.
TEST_F(MainWindowTest, UpdateCommandChecksOnStart) {
  settings_.WriteSettingString(keys::kStyle, u"Windows");  // classic menu bar
  standIns_.http.response = test::Answered("1145\n11.20.205 (Build 1145) vom 09.04.2024\n");
  Start({});
  ui::DialogAnswers answers;
  size_t requestsBeforeStart = 1;
  std::u16string lastLine;
  answers.Form(u"THTTPDlg", [&](ui::UiDriver& dialog) {
    requestsBeforeStart = standIns_.http.requests.size();
    dialog.Click(u"BtnStart");
    lastLine = dialog.Get<ui::Memo>(u"MemoLog").Lines().back();
    dialog.Click(u"BtnCancel");
  });
  driver_->ChooseMenu(u"MnuUpdate");
  EXPECT_EQ(answers.Pending(), 0u);
  EXPECT_EQ(requestsBeforeStart, 0u);
  EXPECT_EQ(standIns_.http.requests.size(), 1u);
  EXPECT_EQ(lastLine, u"Kein Update vorhanden. Ihre Software ist auf dem aktuellen Stand!");
}

// The preferences from the side menu: the classic menu and a style chosen, OK; afterwards the main
// window shows the classic menu bar and the style without a restart.
TEST_F(MainWindowTest, PreferencesApplyTheChosenLayoutAndStyleAfterwards) {
  settings_.WriteSettingInteger(keys::kLayout, 1);
  settings_.WriteSettingString(keys::kStyle, u"Windows");
  MainProgram& program = Start({});
  ASSERT_FALSE(program.Window().ClassicMenu());
  ui::DialogAnswers answers;
  bool classicTabs = false;
  answers.Form(u"TPrefDlg", [&](ui::UiDriver& prefs) {
    EXPECT_EQ(prefs.GetForm().Caption(), u"Zentrova : Einstellungen");
    prefs.Click(u"SmPage7");
    prefs.Click(u"RbClassic");
    classicTabs = !prefs.IsVisible(u"PnlToolBar");
    prefs.Select(u"LbStyles", u"Jet");
    prefs.Click(u"BtnOk");
  });
  driver_->Click(u"BtnSideMenu");
  driver_->Click(u"SmPrefs");
  EXPECT_EQ(answers.Pending(), 0u);
  EXPECT_TRUE(answers.Problems().empty());
  EXPECT_TRUE(classicTabs);
  EXPECT_TRUE(program.Window().ClassicMenu());
  EXPECT_EQ(ui::ApplicationPalette().name, u"Jet");
  EXPECT_EQ(settings_.ReadSettingInteger(keys::kLayout), 0);
  EXPECT_TRUE(standIns_.launcher.launches.empty());  // no restart for the classic menu
}

// An imported style shows in the dialog at once; cancelled, the main window goes back to the stored
// style.
TEST_F(MainWindowTest, CancelledPreferencesLeaveNoImportedStyleBehind) {
  settings_.WriteSettingString(keys::kStyle, u"Windows");  // classic menu bar
  test::TempFolder tmp;
  const std::string file = "[ZNPrefs]\r\nStyle=Vapor\r\n";
  tmp.Write(u"farbig.prefs", file);
  fake_.files.AddFile(tmp / u"farbig.prefs", file);  // the program reads it through its platform
  Start({});
  ui::DialogAnswers answers;
  std::u16string styleInDialog;
  answers.Form(u"TPrefDlg", [&](ui::UiDriver& prefs) {
    prefs.Click(u"BtnImport");
    styleInDialog = std::u16string(ui::ApplicationPalette().name);
    prefs.Click(u"BtnCancel");
  });
  answers.FileDialog(tmp / u"farbig.prefs");
  driver_->ChooseMenu(u"MnuPrefs");
  EXPECT_EQ(answers.Pending(), 0u);
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
  EXPECT_EQ(styleInDialog, u"Vapor");
  EXPECT_EQ(ui::ApplicationPalette().name, u"Windows");
  EXPECT_EQ(settings_.ReadSettingString(keys::kStyle), u"Windows");
}

// The start timer's reminder, answered Yes, opens the update check, which starts by itself.
TEST_F(MainWindowTest, UpdateReminderOpensTheCheckInAutomaticMode) {
  fake_.locale.now = {2026, 12, 12};
  settings_.WriteSettingInteger(keys::kUpdOUPeriod, 7);
  settings_.WriteSettingString(keys::kUpdLastInfoDate, u"01.11.2026");
  settings_.WriteSettingBool(keys::kBlindAsked, true);
  standIns_.http.response = test::Answered("1146\n11.21\n");
  fake_.prompter.Answer(platform::kIdYes);  // look for an update
  fake_.prompter.Answer(platform::kIdNo);   // do not open the web page
  Start({});
  ui::DialogAnswers answers;
  answers.Form(u"THTTPDlg", [&](ui::UiDriver& dialog) {
    dialog.WaitUntil([&] { return !standIns_.http.requests.empty(); });
    dialog.Click(u"BtnCancel");
  });
  driver_->FireTimer(u"StartTimer");
  EXPECT_EQ(answers.Pending(), 0u);
  EXPECT_EQ(standIns_.http.requests.size(), 1u);
  ASSERT_EQ(fake_.prompter.shown().size(), 2u);
  EXPECT_EQ(fake_.prompter.shown()[1].text,
            u"Die neue Version 11.21 ist verfügbar. Möchten Sie diese herunterladen?");
}

TEST_F(MainWindowTest, LayoutBySettingsAndWindowsVersion) {
  struct Case {
    const char* what;
    int layout;  // -1: not stored
    uint32_t major, minor;
    bool classic;
  };
  const Case cases[] = {
      {"Layout 1 on Windows 7", 1, 6, 1, false},
      {"nothing stored on Windows 7", -1, 6, 1, true},
      {"nothing stored on Windows 10", -1, 10, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings_.DeleteSetting(keys::kLayout);
    settings_.DeleteSetting(keys::kStyle);
    fake_.system.version = {2, c.major, c.minor, 7601, u""};
    if (c.layout >= 0) settings_.WriteSettingInteger(keys::kLayout, c.layout);
    MainProgram& program = Start({});
    EXPECT_EQ(program.Window().ClassicMenu(), c.classic);
    EXPECT_EQ(driver_->IsVisible(u"PnlToolBar"), !c.classic);
    EXPECT_EQ(program.Window().Caption(),
              c.classic ? u"Zentrova - Microsoft Outlook Backup" : u"Zentrova 11.20");
  }
  // The side menu of Windows 10 came once: the style is stored, the next start is classic.
  EXPECT_EQ(settings_.ReadSettingString(keys::kStyle), u"Windows");
  EXPECT_TRUE(Start({}).Window().ClassicMenu());
}

TEST_F(MainWindowTest, MissingTaskFileOpensSchedulerAndHelpAndStaysOpen) {
  MainProgram& program = Start({u"C:\\Aufgaben\\weg.zvt"});
  Expect(
      {u"Die angegebene Parameter-Datei wurde nicht gefunden! Das automatische Backup konnte nicht "
       u"durchgeführt werden.\rEntfernen Sie daher den Eintrag aus dem Aufgabenplaner!\r\n\r\nParameter: "
       u"C:\\Aufgaben\\weg.zvt"});
  ASSERT_EQ(standIns_.launcher.launches.size(), 2u);
  EXPECT_EQ(standIns_.launcher.launches[0].file, u"C:\\Windows\\System32\\taskschd.msc");
  EXPECT_EQ(standIns_.launcher.launches[1].file, u"hh.exe");
  EXPECT_FALSE(program.StartState().bScheduler);
  EXPECT_TRUE(program.Window().StartTimer.Enabled());
  EXPECT_TRUE(IsWindowVisible(program.Window().Handle()));
}

TEST_F(MainWindowTest, FullReportSwitchShowsItsNoticeOnlyAsFirstArgument) {
  EXPECT_TRUE(Start({u"/fullreport"}).StartState().FullReport);
  Expect({u"Zentrova startet für die Sicherung und Wiederherstellung mit einem ausführlichen Report."});
  EXPECT_TRUE(fake_.prompter.shown()[0].plain);
  EXPECT_FALSE(Start({u"x.txt", u"/FULLREPORT"}).StartState().FullReport);
  EXPECT_EQ(fake_.prompter.shown().size(), 1u);
}

TEST_F(MainWindowTest, CommandsWithoutTheirDialogsLeaveNoButtonOrEntry) {
  settings_.WriteSettingString(keys::kStyle, u"Windows");  // classic menu bar
  Start({});
  for (const char16_t* shown : {u"BtnSave", u"BtnAuto", u"BtnRestore", u"BtnExtract", u"LblRestoreInfo"})
    EXPECT_TRUE(driver_->IsVisible(shown));
  EXPECT_EQ(driver_->Caption(u"BtnRestore"), u"Daten &wiederherstellen");
  EXPECT_EQ(driver_->Caption(u"BtnExtract"), u"  Datendateien e&xtrahieren");
  EXPECT_EQ(driver_->MenuText(u"MnuSave"), u"Daten &sichern...\tF5");
  EXPECT_TRUE(driver_->Has(u"MnuAuto"));
  EXPECT_EQ(driver_->MenuText(u"MnuRestore"), u"Daten &wiederherstellen...\tF6");
  EXPECT_EQ(driver_->MenuText(u"MnuExtract"), u"Datendateien e&xtrahieren...\tF8");
  EXPECT_EQ(driver_->MenuText(u"MnuShow"), u"Backupinhalt an&zeigen...\tF7");
  EXPECT_EQ(driver_->MenuText(u"MnuHelpPage"), u"Hilfe\tF1");
}

// F5 opens the backup wizard with the main window hidden; leaving it before a run asks first and
// brings the main window back.
TEST_F(MainWindowTest, BackupCommandOpensTheWizardAndComesBack) {
  settings_.WriteSettingString(keys::kStyle, u"Windows");
  Start({});
  ui::DialogAnswers answers;
  std::u16string caption;
  bool mainWindowHidden = false;
  answers.Form(u"TWizardDlg", [&](ui::UiDriver& wizard) {
    caption = wizard.GetForm().Caption();
    mainWindowHidden = !IsWindowVisible(program_->Window().Handle());
    EXPECT_TRUE(wizard.IsVisible(u"BtnBrowserOnly"));  // no Outlook on this computer
    EXPECT_FALSE(wizard.IsVisible(u"BtnChooseOutlook"));
    wizard.PressKeys(u"F5");  // while a wizard is open the backup command does nothing
    fake_.prompter.Answer(IDYES);
    wizard.Click(u"BtnCancel");
  });
  driver_->PressKeys(u"F5");
  EXPECT_EQ(answers.Pending(), 0u);
  EXPECT_TRUE(answers.Problems().empty());
  EXPECT_EQ(answers.Seen().size(), 1u);
  EXPECT_EQ(caption, u"Zentrova 11.20 : Daten sichern");
  EXPECT_TRUE(mainWindowHidden);
  EXPECT_TRUE(IsWindowVisible(program_->Window().Handle()));
  ASSERT_EQ(fake_.prompter.shown().size(), 2u);
  EXPECT_EQ(
      fake_.prompter.shown()[1].text,
      u"Die Sicherung der Daten wurde noch nicht vollständig angelegt.\r\n\r\nSind Sie sicher, dass Sie den "
      u"Assistenten beenden möchten?");
}

// F6 opens the restore wizard with the main window hidden; F5 does nothing while it is open, and
// leaving it before a restore asks first and brings the main window back.
TEST_F(MainWindowTest, RestoreCommandOpensTheRestoreWizardAndComesBack) {
  settings_.WriteSettingString(keys::kStyle, u"Windows");
  Start({});
  ui::DialogAnswers answers;
  bool mainWindowHidden = false;
  std::u16string title;
  answers.Form(u"TWizard2Dlg", [&](ui::UiDriver& wizard) {
    mainWindowHidden = !IsWindowVisible(program_->Window().Handle());
    title = wizard.Caption(u"LblHeader");
    wizard.PressKeys(u"F5");
    fake_.prompter.Answer(IDYES);
    wizard.Click(u"btnCancel");
  });
  driver_->PressKeys(u"F6");
  EXPECT_EQ(answers.Pending(), 0u);
  EXPECT_TRUE(answers.Problems().empty());
  ASSERT_EQ(answers.Seen().size(), 1u);  // no backup wizard came up over it
  EXPECT_EQ(answers.Seen()[0].name, u"TWizard2Dlg");
  EXPECT_TRUE(mainWindowHidden);
  EXPECT_EQ(title, restorewizard::CardTitle(restorewizard::RestoreWizardCard::CardStart));
  EXPECT_TRUE(IsWindowVisible(program_->Window().Handle()));
  ASSERT_FALSE(fake_.prompter.shown().empty());
  EXPECT_EQ(fake_.prompter.shown().back().text, restorewizard::messages::kCloseUnfinished);
}

TEST_F(MainWindowTest, WaitWindowSitsOnTheBackupButtonAndBlocksTheMainWindow) {
  settings_.WriteSettingString(keys::kStyle, u"Windows");
  MainProgram& program = Start({});
  program.ShowWaitWindow(u"Outlook wird beendet...");
  driver_->Pump();
  ui::Form* wait = ShownForm(u"TSyncingDlg");
  ASSERT_NE(wait, nullptr);
  ui::UiDriver waitDriver(*wait);
  EXPECT_EQ(waitDriver.Caption(u"LblMessage"), u"Outlook wird beendet...");
  RECT frame{};
  GetWindowRect(wait->Handle(), &frame);
  EXPECT_EQ((ui::Point{frame.left, frame.top}), program.Window().BtnSave.ScreenTopLeft());
  EXPECT_FALSE(IsWindowEnabled(program.Window().Handle()));
  program.ShowSecondsLeft(4);
  EXPECT_EQ(waitDriver.Caption(u"LblSeconds"), u"4");
  program.CloseWaitWindow();
  driver_->Pump();
  EXPECT_EQ(ShownForm(u"TSyncingDlg"), nullptr);
  EXPECT_TRUE(IsWindowEnabled(program.Window().Handle()));
}

// The stand-in Outlook runs and the program may not close it: the backup command asks the user to
// close Outlook, opens no wizard and leaves the main window where it was.
TEST_F(MainWindowTest, BackupCommandWithOutlookRunningAndNoAutoCloseOnlyAsks) {
  settings_.WriteSettingString(keys::kStyle, u"Windows");
  const std::u16string program = InstallOutlook();
  platform::Win32Processes processes;
  ASSERT_GE(processes.Run(test::Quoted(program), platform::kSwShowNormal, false, nullptr), 0);
  struct EndOutlook {
    platform::ProcessControl& control;
    ~EndOutlook() { outlook::KillProcessByName(control, outlook::kOutlookProcess); }
  } endOutlook{realProcesses_};
  ASSERT_TRUE(
      test::WaitFor([&] { return realProcesses_.FindWindowOfClass(outlook::kOutlookWindowClass) != 0; }));

  Start({}, withRealProcesses_);
  ui::DialogAnswers noWizard;  // a wizard would be reported as unexpected
  driver_->ChooseMenu(u"MnuSave");
  Expect({outlook::messages::kCloseOutlook});
  EXPECT_TRUE(noWizard.Problems().empty());
  EXPECT_TRUE(noWizard.Seen().empty());
  EXPECT_TRUE(IsWindowVisible(program_->Window().Handle()));
  EXPECT_TRUE(outlook::IsProcessRunning(realProcesses_, outlook::kOutlookProcess));
}

// An Outlook that neither closes nor ends: six attempts behind the wait window, then the two
// messages, and the main window is usable again without a wizard.
TEST_F(MainWindowTest, BackupCommandGivesUpOnAnOutlookThatWillNotEnd) {
  settings_.WriteSettingString(keys::kStyle, u"Windows");
  settings_.WriteSettingBool(keys::kAutoClose, true);
  test::FakeProcessControl::Process outlookProcess;
  outlookProcess.program = InstallOutlook();
  outlookProcess.windowClass = outlook::kOutlookWindowClass;
  outlookProcess.refusesClose = outlookProcess.unkillable = true;
  fake_.processControl.Add(outlookProcess);

  Start({});
  ui::DialogAnswers noWizard;
  driver_->PressKeys(u"F5");
  EXPECT_EQ(fake_.processControl.closeMessages, 6);
  Expect({outlook::messages::kOutlookWillNotClose, outlook::messages::kCloseOutlook});
  EXPECT_TRUE(noWizard.Problems().empty());
  EXPECT_TRUE(noWizard.Seen().empty());
  EXPECT_EQ(ShownForm(u"TSyncingDlg"), nullptr);
  EXPECT_TRUE(IsWindowVisible(program_->Window().Handle()));
  EXPECT_TRUE(IsWindowEnabled(program_->Window().Handle()));
}

// Setting up an automated backup needs Outlook; without it the command says so and opens nothing.
TEST_F(MainWindowTest, AutomateCommandWithoutOutlookOnlyTellsSo) {
  settings_.WriteSettingString(keys::kStyle, u"Windows");
  Start({});
  driver_->Click(u"BtnAuto");
  Expect({outlook::kNoOutlookFound});
  EXPECT_TRUE(IsWindowVisible(program_->Window().Handle()));
}

// Extracting attaches to an Outlook profile: without Outlook the command says so and opens nothing.
TEST_F(MainWindowTest, ExtractCommandWithoutOutlookOnlyTellsSo) {
  settings_.WriteSettingString(keys::kStyle, u"Windows");
  Start({});
  ui::DialogAnswers noWizard;
  driver_->PressKeys(u"F8");
  Expect({outlook::kNoOutlookFound});
  EXPECT_TRUE(noWizard.Seen().empty());
  EXPECT_TRUE(IsWindowVisible(program_->Window().Handle()));
}

// With Outlook, F8 opens the extract wizard with the main window hidden; F6 does nothing while it
// is open, and closing it brings the main window back.
TEST_F(MainWindowTest, ExtractCommandOpensTheExtractWizardAndComesBack) {
  settings_.WriteSettingString(keys::kStyle, u"Windows");
  InstallOutlook();
  Start({});
  ui::DialogAnswers answers;
  bool mainWindowHidden = false;
  std::u16string caption, title;
  answers.Form(u"TWizard3Dlg", [&](ui::UiDriver& wizard) {
    mainWindowHidden = !IsWindowVisible(program_->Window().Handle());
    caption = wizard.GetForm().Caption();
    title = wizard.Caption(u"LblHeader");
    wizard.PressKeys(u"F6");
    wizard.Click(u"btnClose");
  });
  driver_->PressKeys(u"F8");
  EXPECT_EQ(answers.Pending(), 0u);
  EXPECT_TRUE(answers.Problems().empty());
  ASSERT_EQ(answers.Seen().size(), 1u);  // no restore wizard came up over it
  EXPECT_TRUE(mainWindowHidden);
  EXPECT_EQ(caption, u"Zentrova 11.20 : Datendateien extrahieren");
  EXPECT_EQ(title, extractwizard::CardTitle(extractwizard::ExtractWizardCard::CardSelect));
  EXPECT_TRUE(IsWindowVisible(program_->Window().Handle()));
}

TEST_F(MainWindowTest, SideMenuOffersItsEntriesAndClosesOnChoice) {
  Start({});  // Windows 10 without a stored style: side menu
  EXPECT_EQ(driver_->Hint(u"BtnSideMenu"), u"Menü");
  driver_->Click(u"BtnSideMenu");
  EXPECT_TRUE(driver_->IsVisible(u"SmHelp"));
  EXPECT_TRUE(driver_->IsVisible(u"SmShow"));
  driver_->Click(u"SmHelp");
  EXPECT_FALSE(program_->Window().SideMenu.IsOpen());
  ASSERT_EQ(standIns_.launcher.launches.size(), 1u);
  EXPECT_EQ(standIns_.launcher.launches[0].file, u"hh.exe");
}

TEST_F(MainWindowTest, HelpOpensTheMainPageOfTheHelpFile) {
  Start({});
  driver_->PressKeys(u"F1");
  ASSERT_EQ(standIns_.launcher.launches.size(), 1u);
  const std::u16string program = fake_.system.programPath;
  EXPECT_EQ(standIns_.launcher.launches[0].parameters,
            program.substr(0, program.rfind(u'\\') + 1) + u"hilfe.chm::/wasist.html");
}

TEST_F(MainWindowTest, HintWithTheBoxTickedIsNotShownAgain) {
  MainProgram& program = Start({});
  ui::DialogAnswers answers;
  answers.Form(u"THinweisDlg", [](ui::UiDriver& hint) {
    EXPECT_EQ(hint.Caption(u"lblText"), u"Ein Hinweis.");
    EXPECT_FALSE(hint.IsChecked(u"chkNotAgain"));
    hint.Click(u"BtnOK");
  });
  answers.Form(u"THinweisDlg", [](ui::UiDriver& hint) {
    hint.SetChecked(u"chkNotAgain", true);
    hint.Click(u"BtnOK");
  });
  program.ShowInformation(u"again_test", u"Ein Hinweis.");
  EXPECT_FALSE(settings_.ReadSettingBool(u"again_test"));
  program.ShowInformation(u"again_test", u"Ein Hinweis.");
  EXPECT_TRUE(settings_.ReadSettingBool(u"again_test"));
  program.ShowInformation(u"again_test", u"Ein Hinweis.");  // nothing expected
  EXPECT_EQ(answers.Pending(), 0u);
  EXPECT_EQ(answers.Seen().size(), 2u);
  EXPECT_TRUE(answers.Problems().empty());
}

TEST_F(MainWindowTest, PasswordCheckOpensTheArchiveOnlyWithTheRightPassword) {
  MainProgram& program = Start({});
  test::TempFolder tmp;
  const archive::ArchivePorts ports = archive::ArchivePorts::Of(platform::Win32Platform());
  {
    archive::ZipWriter writer(ports, tmp / u"x.zentrova", {.password = "Gr\xFCn"});
    writer.AddFromMemory(u"a.txt", "Inhalt");
    writer.Close();
  }
  struct Case {
    const char* what;
    const char16_t* typed;  // null: cancelled
    bool opens;
    PasswordAnswer answer;
  };
  for (const Case c : {Case{"right, in the ANSI code page", u"Grün", true, PasswordAnswer::Opens},
                       Case{"wrong", u"Grun", false, PasswordAnswer::Wrong},
                       Case{"empty", u"", false, PasswordAnswer::Wrong},
                       Case{"cancelled", nullptr, false, PasswordAnswer::Cancelled}}) {
    SCOPED_TRACE(c.what);
    archive::ZipReader reader(ports, tmp / u"x.zentrova");
    ui::DialogAnswers answers;
    for (int prompt = 0; prompt < 2; ++prompt) {
      answers.Form(u"TPasswortEncryptDlg", [&](ui::UiDriver& prompt) {
        if (!c.typed) return prompt.Click(u"BtnCancel");
        prompt.Type(u"PasswortEdit", c.typed);
        prompt.PressKeys(u"Enter");
      });
    }
    EXPECT_EQ(program.CheckPassword(reader), c.opens);
    // The same prompt tells a cancel from a wrong password.
    archive::ZipReader again(ports, tmp / u"x.zentrova");
    EXPECT_EQ(program.AskArchivePassword(again), c.answer);
    EXPECT_EQ(answers.Pending(), 0u);
  }
}

TEST(FirefoxPairing, DefaultReleaseProfilePreselectedAndOkOnlyWithBothChoices) {
  TFirefoxDlg dialog(nullptr);
  dialog.cbBackupProfile.Add(u"abcd.default (Backup)", u"Firefox/abcd.default/places.sqlite");
  dialog.cbSystemProfile.Add(u"x1y2.default", u"0");
  dialog.cbSystemProfile.Add(u"z3w4.default-release", u"1");
  ui::DialogAnswers answers;
  answers.Form(u"TFirefoxDlg", [](ui::UiDriver& pairing) {
    EXPECT_EQ(pairing.SelectedIndex(u"cbSystemProfile"), 1);
    EXPECT_FALSE(pairing.IsEnabled(u"BtnOK"));
    pairing.Select(u"cbBackupProfile", 0);
    EXPECT_TRUE(pairing.IsEnabled(u"BtnOK"));
    pairing.Click(u"BtnOK");
  });
  EXPECT_EQ(dialog.ShowModal(), ui::ModalResult::Ok);
  EXPECT_EQ(answers.Pending(), 0u);
}

TEST(OutlookVersionChoice, TheButtonChosenAndTheRememberBoxAreTheAnswer) {
  const outlook::VersionChoiceRequest request{u"Auswahl der Outlook Version",
                                              u"Es sind zwei Outlook-Versionen installiert.",
                                              u"Auswahl merken",
                                              {u"Outlook ab 2016 (64 Bit)", u"Outlook 2010 (32 Bit)"}};
  struct Case {
    const char* what;
    std::function<void(ui::UiDriver&)> answer;
    int button;
    bool remember;
  };
  const Case cases[] = {
      {"older one, remembered",
       [](ui::UiDriver& d) {
         d.SetChecked(u"ChkRemember", true);
         d.Click(u"BtnVersion2");
       },
       1, true},
      {"Enter takes the newer one", [](ui::UiDriver& d) { d.PressKeys(u"Enter"); }, 0, false},
      {"closed through the window", [](ui::UiDriver& d) { d.GetForm().Close(); }, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TOutlookVersionDlg dialog(nullptr, request);
    ui::DialogAnswers answers;
    answers.Form(u"TOutlookVersionDlg", [&](ui::UiDriver& choice) {
      EXPECT_EQ(choice.GetForm().Caption(), u"Auswahl der Outlook Version");
      EXPECT_EQ(choice.Caption(u"BtnVersion1"), u"Outlook ab 2016 (64 Bit)");
      EXPECT_EQ(choice.Caption(u"BtnVersion2"), u"Outlook 2010 (32 Bit)");
      c.answer(choice);
    });
    dialog.ShowModal();
    EXPECT_EQ(dialog.Answer().button, c.button);
    EXPECT_EQ(dialog.Answer().remember, c.remember);
    EXPECT_EQ(answers.Pending(), 0u);
  }
}

TEST(PasswordPrompt, EnterIsOkAndCancelIsCancel) {
  struct Case {
    const char* what;
    std::function<void(ui::UiDriver&)> answer;
    ui::ModalResult result;
  };
  const Case cases[] = {
      {"Enter in the field",
       [](ui::UiDriver& d) {
         d.Type(u"PasswortEdit", u"geheim");
         d.PressKeys(u"Enter");
       },
       ui::ModalResult::Ok},
      {"OK",
       [](ui::UiDriver& d) {
         d.Type(u"PasswortEdit", u"geheim");
         d.Click(u"BtnOK");
       },
       ui::ModalResult::Ok},
      {"Cancel",
       [](ui::UiDriver& d) {
         d.Type(u"PasswortEdit", u"geheim");
         d.Click(u"BtnCancel");
       },
       ui::ModalResult::Cancel},
      {"Escape", [](ui::UiDriver& d) { d.PressKeys(u"Escape"); }, ui::ModalResult::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TPasswortEncryptDlg prompt(nullptr);
    ui::DialogAnswers answers;
    answers.Form(u"TPasswortEncryptDlg", c.answer);
    EXPECT_EQ(prompt.ShowModal(), c.result);
    if (c.result == ui::ModalResult::Ok) {
      EXPECT_EQ(prompt.PasswortEdit.Text(), u"geheim");
    }
    EXPECT_EQ(answers.Pending(), 0u);
  }
}

// --- Layout: the main window and the dialogs with long texts. Each caption fits its control, no
// two shown controls cover each other, everything lies within the window; at 96 and 144 DPI.

// The texts that take the height they need, in the font in use.
bool SizedToItsText(const ui::Control& control) {
  for (std::u16string_view name : {u"lblText", u"LblDiskFullInfo", u"LblDiskFullNotice", u"lblWarning",
                                   u"LblDeviceInfo", u"LblDeviceNotice"})
    if (control.Name() == name) return true;
  return false;
}

class LayoutTest : public ::testing::TestWithParam<int> {
 protected:
  LayoutTest() {
    fake_.volumes.drives[u'E'] = {{u"Stick", u"FAT32"}, platform::DriveKind::Removable, 1ull << 40};
  }
  test::FakePlatform fake_;
};

// The hints the backup wizard shows: the old-format data file, the FAT32 drive; and a short one.
TEST_P(LayoutTest, TheHintIsAsHighAsItsText) {
  const std::u16string texts[] = {
      text::Format(wizard::messages::kAnsiPstHint, {u"Archiv der Jahre 2009 bis 2019 (alt).pst"}),
      *backup::Fat32Hint(fake_.volumes, u"E:\\Sicherung\\"), u"Ein Hinweis."};
  for (const std::u16string& text : texts) {
    SCOPED_TRACE(ui::UiDriver::Utf8(text.substr(0, 30)));
    THinweisDlg hint(nullptr, GetParam());
    hint.SetText(text);
    hint.Show();
    ui::UiDriver driver(hint);
    test::ExpectLaidOut(hint, driver, SizedToItsText);
    EXPECT_EQ(hint.lblText.Caption(), text);
  }
}

// The free-space dialog with each of its panels, the FAT32 refusal among them.
TEST_P(LayoutTest, TheFreeSpaceDialogFitsItsTexts) {
  const backup::FreeSpaceResult fat32 =
      backup::CheckFreeSpace(fake_.volumes, u"E:\\Sicherung\\", u"E:\\Temp\\", 20ull << 30, 5, 0);
  ASSERT_EQ(fat32.outcome, backup::FreeSpaceOutcome::Fat32TooLarge);
  struct Case {
    const char* what;
    std::function<void(TDiskFreeDlg&)> fill;
  };
  const Case cases[] = {
      {"too little room",
       [](TDiskFreeDlg& d) {
         d.LblTempOrdner.SetCaption(u"D:\\Sicherungen\\Outlook\\Büro und Privat\\2024\\");
         d.LblDiskFree.SetCaption(u"1,25 GB");
         d.LblBackupSize.SetCaption(u"3,58 GB");
       }},
      {"FAT32",
       [&](TDiskFreeDlg& d) {
         d.PanelDiskFull.SetVisible(false);
         d.PanelLWError.SetVisible(true);
         d.lblWarning.SetCaption(fat32.message);
       }},
      {"restore",
       [](TDiskFreeDlg& d) {
         d.PanelDiskFull.SetVisible(false);
         d.pnlDeviceRestore.SetVisible(true);
         d.lblDevice.SetCaption(u"C:");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDiskFreeDlg dialog(nullptr, GetParam());
    c.fill(dialog);
    dialog.Show();
    ui::UiDriver driver(dialog);
    test::ExpectLaidOut(dialog, driver, SizedToItsText);
  }
}

// Without its restore and extract commands the main window has no restore sentence over an empty
// strip: it ends 20 pixels below the backup buttons, or, with the tool bar, where its side menu
// has room for all its entries. With the commands the sentence and its buttons show.
TEST_P(LayoutTest, TheMainWindowShowsTheRestoreSentenceWithItsCommandsOnly) {
  for (bool restore : {false, true}) {
    for (bool classic : {true, false}) {
      SCOPED_TRACE(std::string(restore ? "with" : "without") + " restore, " +
                   (classic ? "classic" : "side menu"));
      MainCommands commands;
      commands.backup = commands.automate = commands.showBackup = commands.help = commands.about =
          commands.printerSetup = [] {};
      if (restore) commands.restore = commands.extract = [] {};
      TStartDlg window(commands, GetParam());
      window.SetLayout(classic, u"Zentrova");
      window.SetSideMenuDelay(0);
      window.Show();
      ui::UiDriver driver(window);
      EXPECT_EQ(driver.IsVisible(u"LblRestoreInfo"), restore);
      EXPECT_EQ(driver.IsVisible(u"BvlCommands"), restore);
      EXPECT_EQ(driver.IsVisible(u"BtnRestore"), restore);
      const ui::Rect content = driver.PlacedRect(u"PnlContent");
      RECT client{};
      GetClientRect(window.Handle(), &client);
      EXPECT_EQ(content.top + content.height, client.bottom);
      test::ExpectLaidOut(window, driver, nullptr);
      if (classic) {
        const ui::Rect lowest = driver.PlacedRect(restore ? u"BtnRestore" : u"BtnSave");
        EXPECT_EQ(content.top + content.height - (lowest.top + lowest.height), window.Scale(20));
      } else {
        // The side menu opens over the window with every entry in it.
        window.SideMenu.Open();
        test::ExpectInside(driver, window.SideMenu);
        test::ExpectInside(driver, window);
        window.SideMenu.Close();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dpi, LayoutTest, ::testing::Values(96, 144));

}  // namespace
}  // namespace zn::app
