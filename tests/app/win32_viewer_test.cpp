// The backup viewer opened from the main window under Wine, over real files, real message boxes and
// a registry sandbox: an encrypted backup written by the product's archive writer is listed,
// shown, unlocked and tested; afterwards the file-type offer is answered.
#include <windows.h>

#include <gtest/gtest.h>

#include "ProgramStandIns.h"
#include "app/FileTypeOffer.h"
#include "app/MainProgram.h"
#include "app/viewer/TShowDlg.h"
#include "archive/ZipWriter.h"
#include "backup/ArchiveMetadata.h"
#include "backup/ReportFile.h"
#include "foundation/SettingKeys.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32ShellLauncher.h"
#include "support/ChildProcess.h"
#include "support/FakePlatform.h"
#include "support/RegistrySandbox.h"
#include "support/TempFolder.h"
#include "text/Utf.h"
#include "ui/ListView.h"
#include "ui/driver/DialogAnswers.h"
#include "ui/driver/UiDriver.h"

namespace zn::app {
namespace {

// The password WriteBackup encrypts the archive with; the prompt answers type it to unlock, while
// "falsch" stands for a wrong entry.
constexpr char kPassword[] = "Geheim-7";
// Backup name without extension: WriteBackup appends the archive extension and ".log" to it, and
// the viewer's list shows it in this bare form.
constexpr char16_t kBackupName[] = u"Büro_2026-12-01_10-00-00";
// After a successful test of the archive, this is the only message box text the first test
// expects.
const std::u16string kAllSound = u"Alles in Ordnung. Die Sicherungsdatei ist fehlerfrei!";
// The adjacent literals join into one text, even where they split mid-word; "\r" is the line break
// as the message box shows it. This offer appears after the viewer closes unless kAgainFileTypeKey
// is set.
const std::u16string kOffer =
    u"Den Inhalt eines Backups können Sie sich zukünftig mit einem Doppelklick anzeigen lassen.\rDazu muss "
    u"im "
    u"Windows-System die entsprechende Dateiendung registriert werden.\r\rMöchten Sie die Dateiendung im "
    u"System "
    u"registrieren?";

// Keeps only dialogs of the standard Win32 dialog class "#32770", which message boxes use. Forms
// such as TShowDlg drop out, and the order in which the dialogs were shown is kept.
std::vector<std::u16string> Texts(const ui::DialogAnswers& answers) {
  std::vector<std::u16string> texts;
  for (const ui::SeenDialog& seen : answers.Seen())
    if (seen.name == u"#32770") texts.push_back(seen.text);
  return texts;
}

// Pending() of zero means every queued answer was used up. Each recorded problem becomes a
// separate failure, so one problem does not hide another.
void ExpectAllWent(const ui::DialogAnswers& answers) {
  EXPECT_EQ(answers.Pending(), 0u);
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
}

class ViewerWindowTest : public ::testing::Test {
 protected:
  // The folders must exist before the program starts. Because the fake system's program path lies
  // in programFolder_, the program looks there for tools it starts. The backup folder setting is
  // what the viewer's DirEdit shows.
  ViewerWindowTest() {
    EXPECT_EQ(adapters_.files.MakeFolders(programFolder_), 0u);
    EXPECT_EQ(adapters_.files.MakeFolders(backupFolder_), 0u);
    fake_.system.programPath = programFolder_ + u"zentrova.exe";
    settings_.WriteSettingString(foundation::keys::kBakFolder, backupFolder_);
    settings_.WriteSettingString(foundation::keys::kStyle, u"Windows");  // classic menu bar
  }

  // An encrypted backup as the run writes it: the comment, the own-file list, a data file, the log.
  // name: without extension; date: the archive's file time.
  void WriteBackup(const std::u16string& name = kBackupName, uint64_t date = 0) {
    // The metadata the viewer reads back from the archive comment: the version label, profile and
    // comment captions, and the element pictures.
    backup::CommentInput comment;
    comment.outlookVersion = u"16";
    comment.profile = u"Büro";
    comment.comment = u"Vor dem Umzug";
    comment.documentsFolder = u"C:\\users\\anna\\Documents";
    // Only these two elements are marked saved; the first test therefore expects ImgSignaturen
    // tagged 1 and ImgPrinter tagged 0.
    comment.statuses = {{u"Signaturen", backup::ElementStatus::Saved},
                        {u"Cats", backup::ElementStatus::Saved}};
    const std::u16string path = backupFolder_ + name + u".zentrova";
    archive::WriterOptions options;
    // A non-empty password makes the writer encrypt, which the viewer reports as "ja" in
    // LblPassword.
    options.password = kPassword;
    archive::ZipWriter writer(archive::ArchivePorts::Of(platform_), path, options);
    // Built with the real code page adapter, so the viewer decodes the comment the same way.
    writer.SetComment(backup::BuildComment(adapters_.codePage, comment));
    writer.AddFromMemory(u"zntprefs.zip", std::string(5000, 'z'));
    // The own-file list has one CRLF-terminated line; the viewer lists "Briefe\Umzug.txt" only
    // after the archive is unlocked.
    writer.AddFromMemory(u"ZNTFILES.TMP", "Briefe\\Umzug.txt\r\n");
    // The entry's folder part becomes the data-file list's third column as "Outlook-Dateien\", and
    // the file name becomes its first.
    writer.AddFromMemory(u"Outlook-Dateien\\Büro.pst", std::string(200000, 'p'));
    writer.Close();
    // The file time is set only after Close, so it applies to the finished file; with a date of 0
    // the writing time stays.
    if (date != 0) {
      uint32_t error = 0;
      // OpenUpdate reports a failure through error; a return of 0 from SetLastWrite counts as
      // success.
      ASSERT_EQ(adapters_.streams.OpenUpdate(path, error)->SetLastWrite(date), 0u);
    }
    // The log shares the archive's base name. Its UTF-16 bytes must decode back exactly, since the
    // report tab is compared character for character.
    ASSERT_EQ(adapters_.files.WriteAll(backupFolder_ + name + u".log",
                                       text::Utf16FileBytes(u"Sicherung beendet.\r\n")),
              0u);
  }

  // The test's settings must be written before this point. Start() must succeed before the driver
  // can wrap the window, and Pump() then runs the queued start-up messages; a start file opens the
  // viewer during that pump.
  MainProgram& Start(std::vector<std::u16string> arguments = {}) {
    program_ = std::make_unique<MainProgram>(standIns_.Ports(platform_, shell_), std::move(arguments),
                                             programFolder_, 96);
    EXPECT_TRUE(program_->Start());
    driver_ = std::make_unique<ui::UiDriver>(program_->Window());
    program_->Window().Show();
    driver_->Pump();
    return *program_;
  }

  // Opens the viewer from the menu, closes it and answers the message boxes that follow; their texts.
  std::vector<std::u16string> CloseViewerAnswering(const std::vector<int>& buttons) {
    // Answers are queued before the menu is chosen, because ChooseMenu returns only after the
    // modal viewer and the message boxes after it have been answered in queue order.
    ui::DialogAnswers answers;
    answers.Form(u"TShowDlg", [](ui::UiDriver& v) { v.PressKeys(u"Escape"); });
    for (int button : buttons) answers.MessageBox(button);
    driver_->ChooseMenu(u"MnuShow");
    ExpectAllWent(answers);
    return Texts(answers);
  }

  // Declared first, so it is set up before and torn down after everything that writes settings.
  test::RegistrySandbox sandbox_;
  // tmp_ must precede programFolder_ and backupFolder_, which are initialised from it in
  // declaration order.
  test::TempFolder tmp_;
  // The blank in the folder name is what the last test needs to see arrive as a single argument;
  // the trailing backslash lets file names be appended directly.
  const std::u16string programFolder_ = tmp_ / u"Mein Programm\\";
  // Not const: one test switches it to another folder before calling WriteBackup again.
  std::u16string backupFolder_ = tmp_ / u"Sicherungen\\";
  test::FakePlatform fake_;
  platform::Win32Adapters adapters_;
  // Real Win32 registry, files, streams, prompter, code page and versions, with every other port
  // taken from the fake, including the system port whose programPath the constructor sets.
  platform::Platform platform_ = platform::Overridden(fake_.platform, {.registry = &adapters_.registry,
                                                                       .files = &adapters_.files,
                                                                       .streams = &adapters_.streams,
                                                                       .prompter = &adapters_.prompter,
                                                                       .codePage = &adapters_.codePage,
                                                                       .versions = &adapters_.versions});
  // Writes through the same registry adapter the program reads, so settings made here are the ones
  // it starts with.
  foundation::SettingsStore settings_{platform_};
  test::ProgramStandIns standIns_;
  platform::ShellLauncher* shell_ = nullptr;  // the recording launcher when not set
  // Declared before driver_, so the driver is destroyed first, while the window it drives still
  // exists.
  std::unique_ptr<MainProgram> program_;
  std::unique_ptr<ui::UiDriver> driver_;
};

TEST_F(ViewerWindowTest, F7ShowsAnEncryptedBackupUnlocksItsFilesAndTestsIt) {
  settings_.WriteSettingBool(kAgainFileTypeKey, true);  // the offer is the next test's
  WriteBackup();
  Start();
  ui::DialogAnswers answers;
  std::vector<std::u16string> ownFilesLocked, ownFilesUnlocked;
  // Runs while the modal viewer is open; an ASSERT failure in it only leaves the lambda, after
  // which the answer's problems are reported.
  answers.Form(u"TShowDlg", [&](ui::UiDriver& v) {
    // The details are filled in after the dialog appears; waiting for the profile label keeps the
    // checks from reading empty captions.
    ASSERT_TRUE(v.WaitUntil([&] { return !v.Caption(u"LblProfile").empty(); }));
    EXPECT_EQ(v.GetForm().Caption(), u"Zentrova 11.20 : Backup anschauen");
    EXPECT_EQ(v.Caption(u"DirEdit"), backupFolder_);
    EXPECT_EQ(v.Items(u"BackUpList"), std::vector<std::u16string>{kBackupName});
    EXPECT_EQ(v.SelectedIndex(u"BackUpList"), 0);
    EXPECT_EQ(v.Caption(u"LblPassword"), u"ja");
    EXPECT_EQ(v.TextColor(u"LblPassword"), v.GetForm().RoleColor(ui::ColorRole::Notice));
    // The comment's version "16" is shown as this label.
    EXPECT_EQ(v.Caption(u"LblVersion"), u"Outlook ab 2016");
    EXPECT_EQ(v.Caption(u"LblComment"), u"Vor dem Umzug");
    EXPECT_EQ(v.Get<ui::Image>(u"ImgSignaturen").Tag(), 1);
    EXPECT_EQ(v.Get<ui::Image>(u"ImgPrinter").Tag(), 0);
    EXPECT_EQ(v.Get<ui::Image>(u"ImgFilter").Tag(), 1);  // the rules travel in the data file
    EXPECT_TRUE(v.IsEnabled(u"BtnTest"));
    EXPECT_TRUE(v.IsDefault(u"BtnClose"));
    // Only the first five stops and the last are fixed; the stops in between may vary.
    const std::vector<std::u16string> order = v.TabOrder();
    ASSERT_GE(order.size(), 5u);
    EXPECT_EQ(
        std::vector<std::u16string>(order.begin(), order.begin() + 5),
        (std::vector<std::u16string>{u"DirEdit", u"BtnChange", u"BackUpList", u"BtnTest", u"BtnDelete"}));
    EXPECT_EQ(order.back(), u"BtnClose");
    // The accelerators move focus to the controls named by their labels.
    v.PressKeys(u"Alt+O");
    EXPECT_EQ(v.FocusedName(), u"DirEdit");
    v.PressKeys(u"Alt+D");
    EXPECT_EQ(v.FocusedName(), u"BackUpList");

    // The single data file gives one row, with its name and archive folder in separate columns.
    v.Select(u"Pages", TShowDlg::kTabElements);
    const auto& dataFiles = v.Get<ui::ListView>(u"DataFileList");
    ASSERT_EQ(dataFiles.RowCount(), 1);
    EXPECT_EQ(dataFiles.CellText(0, 0), u"Büro.pst");
    EXPECT_EQ(dataFiles.CellText(0, 2), u"Outlook-Dateien\\");

    // Until it is unlocked, the own-file list stays empty and the password panel stays shown.
    v.Select(u"Pages", TShowDlg::kTabFiles);
    EXPECT_TRUE(v.IsVisible(u"PnlPassword"));
    ownFilesLocked = v.Items(u"OwnFileList");
    v.Click(u"BtnPassword");  // the prompt: a wrong password
    EXPECT_TRUE(v.IsVisible(u"PnlPassword"));
    v.Click(u"BtnPassword");  // the right one
    EXPECT_FALSE(v.IsVisible(u"PnlPassword"));
    ownFilesUnlocked = v.Items(u"OwnFileList");

    // The report tab shows the log file written beside the archive.
    v.Select(u"Pages", TShowDlg::kTabReport);
    EXPECT_EQ(v.Caption(u"MemoReport"), u"Sicherung beendet.\r\n");

    v.PressKeys(u"Alt+T");  // "&Testen": the prompt, then the test
    // Once the test has finished, the folder label is shown again and the progress panel is
    // hidden.
    EXPECT_TRUE(v.IsVisible(u"LblFolder"));
    EXPECT_FALSE(v.IsVisible(u"PnlProgress"));
    v.Click(u"BtnClose");
  });
  // Three prompts arrive in order: the wrong password and the right one from the two BtnPassword
  // clicks, then the right one again for "&Testen". This suggests the unlock on the files tab does
  // not cover the test.
  for (const char* password : {"falsch", kPassword, kPassword}) {
    answers.Form(u"TPasswortEncryptDlg", [password](ui::UiDriver& prompt) {
      prompt.Type(u"PasswortEdit", std::u16string(password, password + strlen(password)));
      prompt.Click(u"BtnOK");
    });
  }
  // Answers the single message box, which carries kAllSound.
  answers.MessageBox(IDOK);
  // F7 opens the viewer and returns only after it has been closed.
  driver_->PressKeys(u"F7");
  ExpectAllWent(answers);
  EXPECT_TRUE(ownFilesLocked.empty());
  EXPECT_EQ(ownFilesUnlocked, std::vector<std::u16string>{u"Briefe\\Umzug.txt"});
  EXPECT_EQ(Texts(answers), std::vector<std::u16string>{kAllSound});
  EXPECT_TRUE(program_->Window().Visible());
}

// "&Testen" of an encrypted backup with a wrong password, then with the prompt cancelled: nothing is
// tested, and each time the user is told why.
TEST_F(ViewerWindowTest, ATestWithoutThePasswordSaysWhyNothingWasTested) {
  // The offer is suppressed, so the only message boxes are the two explaining why nothing was
  // tested.
  settings_.WriteSettingBool(kAgainFileTypeKey, true);
  WriteBackup();
  Start();
  ui::DialogAnswers answers;
  answers.Form(u"TShowDlg", [&](ui::UiDriver& v) {
    // BtnTest becomes enabled only once the backup has been read.
    ASSERT_TRUE(v.WaitUntil([&] { return v.IsEnabled(u"BtnTest"); }));
    v.Click(u"BtnTest");
    // A wrong password stops the run before any progress is shown.
    EXPECT_FALSE(v.IsVisible(u"PnlProgress"));
    v.Click(u"BtnTest");
    v.Click(u"BtnClose");
  });
  // Queued in the order the two clicks need them: a wrong password and its message, then a
  // cancelled prompt and its message.
  answers.Form(u"TPasswortEncryptDlg", [](ui::UiDriver& prompt) {
    prompt.Type(u"PasswortEdit", u"falsch");
    prompt.Click(u"BtnOK");
  });
  answers.MessageBox(IDOK);
  answers.Form(u"TPasswortEncryptDlg", [](ui::UiDriver& prompt) { prompt.Click(u"BtnCancel"); });
  answers.MessageBox(IDOK);
  driver_->PressKeys(u"F7");
  ExpectAllWent(answers);
  EXPECT_EQ(Texts(answers),
            (std::vector<std::u16string>{
                u"Das Passwort ist falsch. Die Sicherungsdatei wurde nicht auf Fehlerfreiheit überprüft!",
                u"Es wurde kein Passwort angegeben. Die Sicherungsdatei wurde nicht auf Fehlerfreiheit "
                u"überprüft!"}));
}

// An empty folder shows the red notice; "Ändern" lists the folder chosen in the dialog.
TEST_F(ViewerWindowTest, AnEmptyFolderSaysSoAndAnotherFolderCanBeChosen) {
  settings_.WriteSettingBool(kAgainFileTypeKey, true);
  // A second folder exists; the configured backup folder stays empty, which produces the notice.
  const std::u16string other = tmp_ / u"Stick\\";
  ASSERT_EQ(adapters_.files.MakeFolders(other), 0u);
  Start();
  ui::DialogAnswers answers;
  std::u16string notice;
  ui::Color noticeColor, red;
  bool testable = true;
  std::vector<std::u16string> listed;
  answers.Form(u"TShowDlg", [&](ui::UiDriver& v) {
    ASSERT_TRUE(v.WaitUntil([&] { return !v.Caption(u"LblInformation").empty(); }));
    notice = v.Caption(u"LblInformation");
    noticeColor = v.TextColor(u"LblInformation");
    red = v.GetForm().RoleColor(ui::ColorRole::Notice);
    // With no backup listed, both buttons must be disabled.
    testable = v.IsEnabled(u"BtnTest") || v.IsEnabled(u"BtnDelete");
    // The backup is written only now, after the viewer has listed the empty folder, so it can
    // appear only through BtnChange.
    backupFolder_ = other;
    WriteBackup();
    v.Click(u"BtnChange");
    listed = v.Items(u"BackUpList");
    EXPECT_EQ(v.Caption(u"LblInformation"), u"");
    EXPECT_EQ(v.Caption(u"DirEdit"), other);
    EXPECT_TRUE(v.IsEnabled(u"BtnTest"));
    v.Click(u"BtnClose");
  });
  // The folder dialog returns the path without its trailing backslash, yet DirEdit shows it with
  // one.
  answers.FolderDialog(other.substr(0, other.size() - 1));
  driver_->PressKeys(u"F7");
  ExpectAllWent(answers);
  EXPECT_EQ(notice, u"Keine Sicherungsdatei gefunden!");
  EXPECT_EQ(noticeColor, red);
  EXPECT_FALSE(testable);
  EXPECT_EQ(listed, std::vector<std::u16string>{kBackupName});
}

// A backup named on the command line opens the viewer on that backup, not on the newest, and only
// once: the main window's next showing does not open it again.
TEST_F(ViewerWindowTest, AStartFileOpensTheViewerOnItsBackupOnce) {
  settings_.WriteSettingBool(kAgainFileTypeKey, true);
  // The second file time is the larger, so kBackupName is the newer backup; the viewer must still
  // select the older one, named on the command line.
  WriteBackup(u"Büro_2026-11-01_10-00-00", 134379000000000000ull);
  WriteBackup(kBackupName, 134405928000000000ull);
  ui::DialogAnswers answers;
  std::vector<std::u16string> listed;
  std::u16string shown;
  // The answer is queued before Start, because the viewer opens during Start's pump.
  answers.Form(u"TShowDlg", [&](ui::UiDriver& v) {
    ASSERT_TRUE(v.WaitUntil([&] { return !v.Caption(u"LblProfile").empty(); }));
    listed = v.Items(u"BackUpList");
    shown = v.SelectedText(u"BackUpList");
    v.PressKeys(u"Escape");
  });
  Start({backupFolder_ + u"Büro_2026-11-01_10-00-00.zentrova"});
  // A second pump gives the main window the chance to reopen the viewer; Seen() must still hold
  // only one dialog.
  driver_->Pump();
  ExpectAllWent(answers);
  EXPECT_EQ(answers.Seen().size(), 1u);
  EXPECT_EQ(listed.size(), 2u);
  EXPECT_EQ(shown, u"Büro_2026-11-01_10-00-00");
  // The start file is used up once shown.
  EXPECT_TRUE(program_->StartState().ZNFileToShow.empty());
  EXPECT_TRUE(program_->Window().Visible());
}

// No: remembered in the settings, no second offer. Yes: the message, then typebind is started
// with its six arguments; the program path with its blank arrives as one argument.
TEST_F(ViewerWindowTest, TheFileTypeOfferIsAnsweredThroughTheRealRegistryAndShell) {
  // The tool is copied next to the program path the fake system reports; this double records its
  // arguments into typebind-args.txt in the same folder.
  const std::u16string tool = programFolder_ + u"typebind.exe";
  ASSERT_TRUE(CopyFileW(
      reinterpret_cast<const wchar_t*>(test::BuiltProgram(u"tests\\doubles\\TypeBind\\typebind.exe").c_str()),
      reinterpret_cast<const wchar_t*>(tool.c_str()), FALSE));
  // The real launcher replaces the recording one, so the copied tool actually runs.
  platform::Win32ShellLauncher shell;
  shell_ = &shell;
  Start();

  // Answering No sets the setting, so the next close shows no offer at all.
  EXPECT_EQ(CloseViewerAnswering({IDNO}), std::vector<std::u16string>{kOffer});
  EXPECT_TRUE(settings_.ReadSettingBool(kAgainFileTypeKey));
  EXPECT_TRUE(CloseViewerAnswering({}).empty());

  // After ResetHints the offer appears again.
  settings_.ResetHints();
  // IDYES accepts the offer, and IDOK acknowledges the notice that an external program will start.
  const std::vector<std::u16string> texts = CloseViewerAnswering({IDYES, IDOK});
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(
      texts[1],
      u"Damit die Dateiendung im System hinterlegt werden kann, wird jetzt ein externes Programm mit "
      u"Adminrechten gestartet, um den entsprechenden Eintrag in der Registry vorzunehmen!\r\rLassen Sie "
      u"bitte den Start von \"typebind.exe\" zu!");
  const std::u16string recorded = programFolder_ + u"typebind-args.txt";
  // The double renames its finished file into place; until the rename's own handle is closed, the
  // file can be seen but not yet opened, so the wait is for a successful read.
  std::string arguments;
  // Waits up to 15000 milliseconds.
  ASSERT_TRUE(driver_->WaitUntil([&] { return adapters_.files.ReadAll(recorded, arguments) == 0u; }, 15000));
  // The double writes each argument on its own line: six lines, the program path with its blank as
  // one line.
  EXPECT_EQ(arguments, "zentrova\nZentrova\nZentrova Sicherungsdatei\n" +
                           text::ToUtf8(programFolder_ + u"zentrova.exe") + "\n0\n1\n");
  // After Yes, the setting reads false.
  EXPECT_FALSE(settings_.ReadSettingBool(kAgainFileTypeKey));
}

}  // namespace
}  // namespace zn::app
