/*
 * Runs Install over scripts built in each test and checks what the in-memory platform of
 * SetupFixture holds afterwards: files, registry values, shortcuts, started processes, registered
 * libraries, progress steps and messages. Each test starts from BaseScript, puts sources into the
 * setup folder with AddSetupFile, queues answers where a prompt is due, then compares result.info,
 * whose files, paths, registry and links lists pair each item with a number; gaps in those numbers
 * show which entries were skipped.
 */
#include <gtest/gtest.h>

#include "foundation/RegistryHelpers.h"
#include "setup/InstallRun.h"
#include "setup/Messages.h"
#include "setup/SetupFixture.h"
#include "support/Printing.h"

namespace zn::setup {
namespace {

using foundation::kRootCurrentUser;
using foundation::kRootLocalMachine;
using test::kInstallFolder;

class InstallRunTest : public testing::Test, protected test::SetupFixture {
 protected:
  // Publisher, version, website and comment come back as values of the uninstall entry,
  // uninstallName names that entry's key, and appExeName names the App Paths key.
  InstallScript BaseScript() {
    InstallScript s;
    s.applicationName = u"Zentrova";
    s.publisher = u"Brightmoor Software";
    s.version = u"11.20";
    s.website = u"http://www.brightmoor.example";
    s.comment = u"Sicherung";
    s.defaultTargetFolder = u"Zentrova";
    s.uninstallFileName = u"uninst.exe";
    s.appExeName = u"zentrova.exe";
    s.uninstallName = u"Zentrova";
    return s;
  }
  // Reads and writes the same fake registry that Install writes into, so tests can seed values
  // before a run and check them after.
  foundation::RegistryHelpers reg_{fake.registry, fake.system};
};

// Each case checks where an entry's file lands and whether it is listed for removal: tool.ex_ is
// saved as tool.exe, a relative target adds its folder to paths, and app.dll goes to its copy
// destination; neither app.dll nor the OVERWRITEWARN file is listed.
TEST_F(InstallRunTest, FileEntriesGiveTargetsAndRecordedLines) {
  struct Case {
    const char16_t* entry;
    const char16_t* source;
    const char16_t* target;
    bool recorded;
    const char16_t* folder;  // recorded folder, or empty
  } cases[] = {
      {u"zentrova.exe", u"zentrova.exe", u"C:\\Program Files\\Zentrova\\zentrova.exe", true, u""},
      {u"tool.ex_", u"tool.ex_", u"C:\\Program Files\\Zentrova\\tool.exe", true, u""},
      {u"hilfe.chm;doc\\de\\hilfe.chm", u"hilfe.chm", u"C:\\Program Files\\Zentrova\\doc\\de\\hilfe.chm",
       true, u"C:\\Program Files\\Zentrova\\doc\\de\\"},
      {u"app.dll", u"app.dll", u"C:\\Program Files\\Common Files\\Shared\\app.dll", false, u""},
      {u"data.dat;OVERWRITEWARN=Ersetzen?", u"data.dat", u"C:\\Program Files\\Zentrova\\data.dat", false,
       u""},
      {u"reg.dll;REGISTER", u"reg.dll", u"C:\\Program Files\\Zentrova\\reg.dll", true, u""},
  };
  InstallScript s = BaseScript();
  // The padded destination must still resolve to Common Files\Shared, and the app.dll.bak entry
  // must not be taken for app.dll.
  s.copyDestinations = {{u"app.dll", u" %COMMON_FILES%\\Shared "}, {u"app.dll.bak", u"C:\\Elsewhere"}};
  for (const auto& c : cases) {
    s.progFiles.push_back(c.entry);
    // Each source holds its own printed name, so a target's content shows which entry produced it.
    AddSetupFile(c.source, test::PrintToString(c.source));
  }
  InstallResult result = Install(s, DefaultChoices());
  ASSERT_EQ(result.outcome, InstallOutcome::Done);
  std::vector<std::u16string> folders;
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(fake.files.Content(c.target), test::PrintToString(c.source)) << test::PrintToString(c.entry);
    bool found = false;
    // The number is the entry's position in progFiles, so reg.dll must be recorded under 5 and
    // under no other index.
    for (const auto& [n, file] : result.info.files) found |= (n == i && file == c.target);
    EXPECT_EQ(found, c.recorded) << test::PrintToString(c.entry);
    if (*c.folder) folders.push_back(c.folder);
  }
  EXPECT_EQ(result.info.paths, folders);
  // Only the REGISTER entry reaches library registration, under its full installed path.
  EXPECT_EQ(libraries.registered, (std::vector<std::u16string>{u"C:\\Program Files\\Zentrova\\reg.dll"}));
  EXPECT_TRUE(fake.prompter.shown().empty()) << "data.dat did not exist: no question";
}

// The first run answers No and keeps the old content; the second answers Yes and replaces it. The
// question gets the file name for %s and a carriage return for the literal \n.
TEST_F(InstallRunTest, OverwriteWarningAsksOnlyForAnExistingFile) {
  InstallScript s = BaseScript();
  s.progFiles = {u"data.dat;OVERWRITEWARN=%s ersetzen?\\nDie Daten gehen verloren."};
  AddSetupFile(u"data.dat", "neu");
  fake.files.AddFile(Installed(u"data.dat"), "alt");
  fake.prompter.Answer(platform::kIdNo);
  Install(s, DefaultChoices());
  ASSERT_EQ(fake.prompter.shown().size(), 1u);
  EXPECT_EQ(fake.prompter.shown()[0].text, u"data.dat ersetzen?\rDie Daten gehen verloren.");
  EXPECT_EQ(fake.prompter.shown()[0].caption, u"Bestätigung");
  EXPECT_EQ(fake.files.Content(Installed(u"data.dat")), "alt");

  fake.prompter.Answer(platform::kIdYes);
  InstallResult again = Install(s, DefaultChoices());
  EXPECT_EQ(fake.files.Content(Installed(u"data.dat")), "neu");
  EXPECT_TRUE(again.info.files.empty()) << "never listed for removal";
}

// fehlt.exe is missing and reported with its full path in the setup folder, reseller.dat is
// missing silently, and zentrova.exe is still copied afterwards.
TEST_F(InstallRunTest, MissingSourceIsReportedAndTheRunGoesOn) {
  InstallScript s = BaseScript();
  s.progFiles = {u"fehlt.exe", u"reseller.dat", u"zentrova.exe"};
  AddSetupFile(u"zentrova.exe");
  InstallResult result = Install(s, DefaultChoices());
  EXPECT_EQ(result.outcome, InstallOutcome::Done);
  ASSERT_EQ(fake.prompter.shown().size(), 1u) << "a missing RESELLER.DAT is not reported";
  EXPECT_EQ(
      fake.prompter.shown()[0].text,
      u"Konnte Datei D:\\Setup\\fehlt.exe nicht finden. Wenden Sie sich an den Hersteller der Software.");
  EXPECT_TRUE(fake.files.FileExists(Installed(u"zentrova.exe")));
  ASSERT_EQ(result.info.files.size(), 1u);
  EXPECT_EQ(result.info.files[0].first, 2) << "numbers keep their position in the list";
}

// The target is held open, so its old content must end up in zentrova.exe.old while the new
// content takes the name, with no question to the user.
TEST_F(InstallRunTest, AFileInUseIsReplacedBesideTheRunningOne) {
  InstallScript s = BaseScript();
  s.progFiles = {u"zentrova.exe"};
  AddSetupFile(u"zentrova.exe", "neu");
  fake.files.AddFile(Installed(u"zentrova.exe"), "alt");
  fake.files.HoldOpen(Installed(u"zentrova.exe"));
  Install(s, DefaultChoices());
  EXPECT_EQ(fake.files.Content(Installed(u"zentrova.exe")), "neu");
  EXPECT_EQ(fake.files.Content(Installed(u"zentrova.exe.old")), "alt");
  EXPECT_TRUE(fake.prompter.shown().empty());
}

// Steps pair a percentage with a label. For three files the expected 0, 50 and 100 lie 100/(n−1)
// apart with n = 3; a single file has no such gap and shows 100 at once. Every run ends with 100
// and an empty label.
TEST_F(InstallRunTest, ProgressRunsOverTheFileList) {
  InstallScript s = BaseScript();
  s.progFiles = {u"a.exe"};
  AddSetupFile(u"a.exe");
  Install(s, DefaultChoices());
  ASSERT_FALSE(progress.steps.empty());
  EXPECT_EQ(progress.steps[0], (std::pair<int, std::u16string>{100, u"Kopiere a.exe"}))
      << "a single file shows 100";

  // Clearing keeps the first run's steps out of the second; the same source listed three times
  // still gives three steps.
  progress.steps.clear();
  s.progFiles = {u"a.exe", u"a.exe", u"a.exe"};
  Install(s, DefaultChoices());
  EXPECT_EQ(progress.steps[0].first, 0);
  EXPECT_EQ(progress.steps[1].first, 50);
  EXPECT_EQ(progress.steps[2].first, 100);
  EXPECT_EQ(progress.steps.back(), (std::pair<int, std::u16string>{100, u""}));
}

// CreateRegKeys entries read root\key,Name=Value or root\key,Value, the second writing the default
// value; %INSTDIR% becomes the install folder. The long root HKEY_CURRENT_USER is not accepted, so
// key Z is never made.
TEST_F(InstallRunTest, RegistryEntriesAndTheirUninstallLines) {
  InstallScript s = BaseScript();
  s.helpFile = u"zentrova.chm";
  s.autoRun = u"TRUE;ZentrovaStart;zentrova.exe /tray";
  s.uninstallRegKeys = {u"HKCU\\Software\\Brightmoor Software\\zentrova\\Cache"};
  s.createRegKeys = {u"HKCU\\Software\\X,Name=Wert", u"HKLM\\SOFTWARE\\Y,%INSTDIR%",
                     u"HKEY_CURRENT_USER\\Z,a=b", u"HKU\\.DEFAULT\\Software\\Z,Pfad=%INSTDIR%"};
  InstallChoices choices = DefaultChoices();
  choices.autoRun = true;
  InstallResult result = Install(s, choices);

  EXPECT_EQ(reg_.ReadString(kRootCurrentUser, u"Software\\X", u"Name"), u"Wert");
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, u"SOFTWARE\\Y", u""), kInstallFolder);
  EXPECT_EQ(reg_.ReadString(foundation::kRootUsers, u".DEFAULT\\Software\\Z", u"Pfad"), kInstallFolder);
  EXPECT_FALSE(reg_.KeyExists(kRootCurrentUser, u"Z"));
  // Help file, App Paths and Run values carry the folder with a trailing backslash; the Run
  // command quotes the program but not its arguments.
  const std::u16string dir = std::u16string(kInstallFolder) + u"\\";
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, kHtmlHelpKey, u"zentrova.chm"), dir);
  std::u16string appPath = std::u16string(kAppPathsKey) + u"\\zentrova.exe";
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, appPath, u""), dir + u"zentrova.exe");
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, appPath, u"Path"), dir);
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, kRunKey, u"ZentrovaStart"),
            u"\"" + dir + u"zentrova.exe\" /tray");

  // Numbers 0 to 3 belong to the help file, App Paths, Run value and uninstall entry.
  // UninstallRegKeys start at 10 and CreateRegKeys follow on; the rejected HKEY_CURRENT_USER entry
  // takes no number, so the HKU key gets 13, not 14. Created keys are listed without value names.
  std::vector<std::pair<int, std::u16string>> expected = {
      {0, u"HKLM\\SOFTWARE\\Microsoft\\Windows\\HTML Help,zentrova.chm"},
      {1, u"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\zentrova.exe"},
      {2, u"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run,ZentrovaStart"},
      {3, u"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zentrova"},
      {10, u"HKCU\\Software\\Brightmoor Software\\zentrova\\Cache"},
      {11, u"HKCU\\Software\\X"},
      {12, u"HKLM\\SOFTWARE\\Y"},
      {13, u"HKU\\.DEFAULT\\Software\\Z"},
  };
  EXPECT_EQ(result.info.registry, expected);
}

// With uninstallName MyApp the entry goes under that key while DisplayName still shows the
// application name. UninstallString quotes both the uninstaller and the uninstall.in path after
// /UnInst:, and the website fills both URL values.
TEST_F(InstallRunTest, UninstallEntryAndTheUninstallerBesideTheProgram) {
  InstallScript s = BaseScript();
  s.uninstallName = u"MyApp";
  Install(s, DefaultChoices());
  const std::u16string key = std::u16string(kUninstallKey) + u"\\MyApp";
  const std::u16string dir = std::u16string(kInstallFolder) + u"\\";
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, key, u"DisplayName"), u"Zentrova");
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, key, u"UninstallString"),
            u"\"" + dir + u"uninst.exe\" /UnInst:\"" + dir + u"uninstall.in\"");
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, key, u"DisplayIcon"), dir + u"zentrova.exe");
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, key, u"Publisher"), u"Brightmoor Software");
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, key, u"DisplayVersion"), u"11.20");
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, key, u"Comments"), u"Sicherung");
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, key, u"URLInfoAbout"), u"http://www.brightmoor.example");
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, key, u"URLUpdateInfo"), u"http://www.brightmoor.example");
  EXPECT_EQ(fake.files.Content(dir + u"uninst.exe"), "MZ setup");
  auto info = fake.files.Stat(dir + u"uninstall.in");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->attributes, platform::kAttrReadOnly);
}

// Values of an earlier entry under the same key are removed, while an entry under another key
// keeps its values.
TEST_F(InstallRunTest, StaleValuesOfAnEarlierUninstallEntryGo) {
  reg_.WriteString(kRootLocalMachine, std::u16string(kUninstallKey) + u"\\Zentrova", u"Alt", u"1");
  reg_.WriteString(kRootLocalMachine, std::u16string(kUninstallKey) + u"\\Andere", u"DisplayName", u"Andere");
  Install(BaseScript(), DefaultChoices());
  EXPECT_FALSE(reg_.ValueExists(kRootLocalMachine, std::u16string(kUninstallKey) + u"\\Zentrova", u"Alt"));
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, std::u16string(kUninstallKey) + u"\\Andere", u"DisplayName"),
            u"Andere");
}

// An empty uninstallName writes no entry at all, not even values on the Uninstall key itself, and
// records nothing under number 3.
TEST_F(InstallRunTest, WithoutAnUninstallNameNoOtherEntryIsTouched) {
  reg_.WriteString(kRootLocalMachine, std::u16string(kUninstallKey) + u"\\Andere", u"DisplayName", u"Andere");
  InstallScript s = BaseScript();
  s.uninstallName = u"";
  InstallResult result = Install(s, DefaultChoices());
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, std::u16string(kUninstallKey) + u"\\Andere", u"DisplayName"),
            u"Andere");
  EXPECT_FALSE(reg_.ValueExists(kRootLocalMachine, kUninstallKey, u"DisplayName"));
  for (const auto& [n, line] : result.info.registry) EXPECT_NE(n, 3);
}

// Link entries read target,name. fehlt.exe was never copied, so neither its group link nor the
// start menu link is made; number 1 stays unused while later numbers keep their places. UNINSTALL
// points to the uninstaller, %ProgDir% to the program folder, and the desktop link takes 4.
TEST_F(InstallRunTest, LinksOnlyForTargetsThatExist) {
  InstallScript s = BaseScript();
  s.progFiles = {u"zentrova.exe"};
  AddSetupFile(u"zentrova.exe");
  s.programGroupLinks = {u"zentrova.exe,Zentrova", u"fehlt.exe,Fehlt", u"UNINSTALL,Zentrova deinstallieren",
                         u"%ProgDir%zentrova.exe,Zentrova (voll)"};
  s.desktopLink = u"zentrova.exe,Zentrova";
  s.startMenuLink = u"fehlt.exe,Fehlt";
  InstallChoices choices = DefaultChoices();
  choices.forAllUsers = false;
  InstallResult result = Install(s, choices);

  const std::u16string programs = fake.folders.paths[platform::ShellFolder::Programs] + u"\\Zentrova\\";
  const std::u16string desktop = fake.folders.paths[platform::ShellFolder::Desktop] + u"\\";
  std::vector<std::pair<int, std::u16string>> expected = {
      {0, programs + u"Zentrova.lnk"},
      {2, programs + u"Zentrova deinstallieren.lnk"},
      {3, programs + u"Zentrova (voll).lnk"},
      {4, desktop + u"Zentrova.lnk"},
  };
  EXPECT_EQ(result.info.links, expected);
  auto uninstaller = shell.LoadShortcut(programs + u"Zentrova deinstallieren.lnk");
  ASSERT_TRUE(uninstaller);
  EXPECT_EQ(uninstaller->target, Installed(u"uninst.exe"));
  EXPECT_EQ(uninstaller->arguments, u" /UnInst:\"" + Installed(u"uninstall.in") + u"\"");
  EXPECT_EQ(shell.LoadShortcut(programs + u"Zentrova.lnk")->target, Installed(u"zentrova.exe"));
  // The recorded start menu folder is the group folder without its trailing backslash.
  EXPECT_EQ(result.info.startMenuFolder, programs.substr(0, programs.size() - 1));
}

// DefaultChoices installs for all users: program and desktop links go to the common folders, while
// the UNINSTALL link is made in the user's Programs folder.
TEST_F(InstallRunTest, ForAllUsersTheLinksGoToTheCommonFoldersButTheUninstallerLinkStaysWithTheUser) {
  InstallScript s = BaseScript();
  s.progFiles = {u"zentrova.exe"};
  AddSetupFile(u"zentrova.exe");
  s.programGroupLinks = {u"zentrova.exe,Zentrova", u"UNINSTALL,Entfernen"};
  s.desktopLink = u"zentrova.exe,Zentrova";
  InstallResult result = Install(s, DefaultChoices());
  const std::u16string common = fake.folders.paths[platform::ShellFolder::CommonPrograms] + u"\\Zentrova\\";
  const std::u16string user = fake.folders.paths[platform::ShellFolder::Programs] + u"\\Zentrova\\";
  std::vector<std::pair<int, std::u16string>> expected = {
      {0, common + u"Zentrova.lnk"},
      {1, user + u"Entfernen.lnk"},
      {2, fake.folders.paths[platform::ShellFolder::CommonDesktop] + u"\\Zentrova.lnk"},
  };
  EXPECT_EQ(result.info.links, expected);
}

// When the shell refuses to save, one error box with OK and the hand icon is shown and no link is
// recorded.
TEST_F(InstallRunTest, ALinkTheShellCannotWriteIsReported) {
  InstallScript s = BaseScript();
  s.progFiles = {u"zentrova.exe"};
  AddSetupFile(u"zentrova.exe");
  s.desktopLink = u"zentrova.exe,Zentrova";
  shell.failSaves = true;
  InstallResult result = Install(s, DefaultChoices());
  ASSERT_EQ(fake.prompter.shown().size(), 1u);
  EXPECT_EQ(fake.prompter.shown()[0].text, u"Konnte Verknüpfungen nicht erstellen!");
  EXPECT_EQ(fake.prompter.shown()[0].caption, u"Fehler");
  EXPECT_EQ(fake.prompter.shown()[0].flags, platform::kMbOk | platform::kMbIconHand);
  EXPECT_TRUE(result.info.links.empty());
}

// The folder on Q: cannot be made, so the run ends with FolderFailed after one message and before
// the uninstall entry is written.
TEST_F(InstallRunTest, AFolderThatCannotBeMadeEndsTheRunBeforeAnythingIsWritten) {
  InstallScript s = BaseScript();
  s.progFiles = {u"zentrova.exe"};
  AddSetupFile(u"zentrova.exe");
  InstallChoices choices = DefaultChoices();
  choices.targetFolder = u"Q:\\Zentrova";
  EXPECT_EQ(Install(s, choices).outcome, InstallOutcome::FolderFailed);
  ASSERT_EQ(fake.prompter.shown().size(), 1u);
  EXPECT_EQ(fake.prompter.shown()[0].text, kMsgCannotMakeProgramFolder);
  EXPECT_FALSE(reg_.KeyExists(kRootLocalMachine, std::u16string(kUninstallKey) + u"\\Zentrova"));
}

// The started command is the quoted full path of the copied file below the program folder, with no
// arguments.
TEST_F(InstallRunTest, ExecStartsTheCopiedFileInItsFolder) {
  InstallScript s = BaseScript();
  s.progFiles = {u"prep.exe;bin\\prep.exe EXEC"};
  AddSetupFile(u"prep.exe");
  Install(s, DefaultChoices());
  EXPECT_EQ(fake.processes.started,
            (std::vector<std::u16string>{u"\"C:\\Program Files\\Zentrova\\bin\\prep.exe\""}));
}

}  // namespace
}  // namespace zn::setup
