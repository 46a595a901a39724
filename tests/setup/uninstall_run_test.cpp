/*
 * Runs RunUninstall against the fixture's fakes and checks what it removes, keeps, schedules for
 * the restart and reports. Most tests first run a real Install through FullScript and InstallFull,
 * so the information file comes from Install itself. Each test queues prompter answers in the
 * order the uninstaller asks: the product is closed, remove the data files, restart. The report
 * carries the outcome, the refused lines and the folders kept. restart.paths collects what is left
 * for the restart, and steps.events logs the progress marks. Other tests feed hand-built
 * UninstallInfo values to cover registry lines, refused entries and install folders that must not
 * be touched.
 */
#include <gtest/gtest.h>

#include "foundation/RegistryHelpers.h"
#include "setup/InstallRun.h"
#include "setup/Messages.h"
#include "setup/SetupFixture.h"
#include "setup/UninstallRun.h"
#include "support/Printing.h"
#include "text/Format.h"

namespace zn::setup {
namespace {

using foundation::kRootClassesRoot;
using foundation::kRootCurrentUser;
using foundation::kRootLocalMachine;
using platform::kIdCancel;
using platform::kIdNo;
using platform::kIdOk;
using platform::kIdYes;
using test::kInstallFolder;

// Combines gtest's fixture with SetupFixture, which supplies the fakes, ports, steps, restart,
// shutdown and libraries recorders used below.
class UninstallRunTest : public testing::Test, protected test::SetupFixture {
 protected:
  // Both paths lie in the fixture's install folder, where Install writes the information file and
  // the uninstaller.
  const std::u16string infoPath_ = Installed(u"uninstall.in");
  const std::u16string uninstaller_ = Installed(u"uninst.exe");

  // Covers each kind of entry the uninstaller must undo: files, including one in a subfolder;
  // program group links; a desktop link; an autorun value; a registry key; and an uninstall
  // program whose %INSTDIR% is expanded at install time.
  InstallScript FullScript() {
    InstallScript s;
    s.applicationName = u"Zentrova";
    s.uninstallFileName = u"uninst.exe";
    s.appExeName = u"zentrova.exe";
    s.uninstallName = u"Zentrova";
    s.progFiles = {u"zentrova.exe", u"typebind.exe", u"hilfe.txt;doc\\de\\hilfe.txt"};
    for (auto name : {u"zentrova.exe", u"typebind.exe", u"hilfe.txt"}) AddSetupFile(name);
    s.programGroupLinks = {u"zentrova.exe,Zentrova", u"UNINSTALL,Zentrova deinstallieren"};
    s.desktopLink = u"zentrova.exe,Zentrova";
    s.autoRun = u"TRUE;Zentrova;zentrova.exe";
    s.createRegKeys = {u"HKCU\\Software\\Brightmoor Software\\zentrova,Pfad=%INSTDIR%"};
    s.uninstallExe = u"%INSTDIR%\\typebind.exe \"zentrova\" \"Zentrova\" \"\" \"\" \"0\" \"0\"";
    return s;
  }

  // ASSERT_EQ in a void helper only leaves the helper, not the test, so a failed install still
  // lets the caller go on. The uninstaller is held open as if it were running, so it cannot be
  // deleted and must be scheduled for the restart. The OK is queued as the answer to the first
  // question.
  void InstallFull() {
    InstallChoices choices = DefaultChoices();
    choices.autoRun = true;
    ASSERT_EQ(Install(FullScript(), choices).outcome, InstallOutcome::Done);
    fake.files.HoldOpen(uninstaller_);  // it runs
    fake.prompter.Answer(kIdOk);        // the product is closed
  }

  UninstallReport Uninstall(const UninstallInfo& info) {
    return RunUninstall(ports, info, infoPath_, uninstaller_, u"Zentrova Deinstallation", steps);
  }
  // Reads back the file Install wrote, so this overload tests the whole install-then-uninstall
  // path.
  UninstallReport Uninstall() { return Uninstall(ReadUninstallInfo(platform, infoPath_)); }

  // The texts come back in the order they were shown, which lets the tests compare whole
  // dialogues.
  std::vector<std::u16string> Texts() const {
    std::vector<std::u16string> texts;
    for (const auto& m : fake.prompter.shown()) texts.push_back(m.text);
    return texts;
  }

  // Reads and writes the fake registry directly, so the tests can seed keys that the uninstall
  // must leave alone.
  foundation::RegistryHelpers reg_{fake.registry, fake.system};
};

// A sibling registry key and a document outside the install folder are seeded first. Both must
// survive, which shows that only recorded entries are removed.
TEST_F(UninstallRunTest, EverythingTheInstallationWroteGoesAndTheUsersDataStays) {
  reg_.WriteString(kRootCurrentUser, u"Software\\Brightmoor Software\\Andere", u"x", u"1");
  fake.files.AddFile(u"C:\\Users\\Anna\\Documents\\Zentrova\\Sicherung.zentrova", "backup");
  InstallFull();
  const std::u16string programs = fake.folders.paths[platform::ShellFolder::Programs];
  fake.prompter.Answer(kIdNo);  // keep the product's data files
  fake.prompter.Answer(kIdNo);  // no restart
  UninstallReport report = Uninstall();

  EXPECT_EQ(report.outcome, UninstallOutcome::Done);
  EXPECT_TRUE(report.refused.empty());
  for (auto name : {u"zentrova.exe", u"typebind.exe", u"doc\\de\\hilfe.txt", u"uninstall.in"})
    EXPECT_FALSE(fake.files.FileExists(Installed(name))) << test::PrintToString(name);
  EXPECT_FALSE(fake.files.FolderExists(Installed(u"doc")));
  EXPECT_FALSE(fake.files.FolderExists(programs + u"\\Zentrova"));
  EXPECT_FALSE(
      fake.files.FolderExists(fake.folders.paths[platform::ShellFolder::CommonPrograms] + u"\\Zentrova"));
  EXPECT_FALSE(
      fake.files.FileExists(fake.folders.paths[platform::ShellFolder::CommonDesktop] + u"\\Zentrova.lnk"));
  EXPECT_FALSE(reg_.KeyExists(kRootLocalMachine, std::u16string(kUninstallKey) + u"\\Zentrova"));
  EXPECT_FALSE(reg_.KeyExists(kRootLocalMachine, std::u16string(kAppPathsKey) + u"\\zentrova.exe"));
  EXPECT_FALSE(reg_.ValueExists(kRootLocalMachine, kRunKey, u"Zentrova"));
  EXPECT_FALSE(reg_.KeyExists(kRootCurrentUser, u"Software\\Brightmoor Software\\zentrova"));
  EXPECT_TRUE(reg_.KeyExists(kRootLocalMachine, kUninstallKey));
  EXPECT_TRUE(reg_.KeyExists(kRootLocalMachine, kAppPathsKey));
  EXPECT_EQ(reg_.ReadString(kRootCurrentUser, u"Software\\Brightmoor Software\\Andere", u"x"), u"1");
  EXPECT_EQ(fake.files.Content(u"C:\\Users\\Anna\\Documents\\Zentrova\\Sicherung.zentrova"), "backup");

  // The running uninstaller goes at the restart, then its folder.
  EXPECT_EQ(restart.paths, (std::vector<std::u16string>{uninstaller_, kInstallFolder}));
  // The uninstall program runs with %INSTDIR% expanded and the program path quoted. Here the
  // arguments are passed on unchanged.
  EXPECT_EQ(
      fake.processes.started,
      (std::vector<std::u16string>{u"\"C:\\Program Files\\Zentrova\\typebind.exe\" \"zentrova\" \"Zentrova\" "
                                   u"\"\" \"\" \"0\" \"0\""}));
  // The four questions and messages appear in this order: close the product, data files, restart,
  // done.
  EXPECT_EQ(Texts(), (std::vector<std::u16string>{
                         u"Stellen Sie sicher, dass Sie \"Zentrova\" auf Ihrem Rechner beendet haben.",
                         text::Format(kMsgRemoveDataFiles, {u"Zentrova", u"Zentrova"}), kMsgRestartQuestion,
                         kMsgUninstallDone}));
  EXPECT_EQ(fake.prompter.shown()[2].caption, u"Zentrova Deinstallation");
  // Each step logs start and then mark. The step numbered 2 is logged as skipped and gets no mark.
  EXPECT_EQ(steps.events, (std::vector<std::u16string>{u"start 1", u"mark 1", u"skip 2", u"start 3",
                                                       u"mark 3", u"start 4", u"mark 4"}));
}

// Cancel at the first question must leave the files, the information file and the registry as
// installed, with nothing started or scheduled.
TEST_F(UninstallRunTest, CancelAtTheFirstQuestionRemovesNothing) {
  InstallFull();
  // The reset drops the OK queued by InstallFull, so Cancel is the first answer given.
  fake.prompter = test::ScriptedPrompter();
  fake.prompter.Answer(kIdCancel);
  EXPECT_EQ(Uninstall().outcome, UninstallOutcome::Cancelled);
  EXPECT_TRUE(fake.files.FileExists(Installed(u"zentrova.exe")));
  EXPECT_TRUE(fake.files.FileExists(infoPath_));
  EXPECT_TRUE(reg_.KeyExists(kRootLocalMachine, std::u16string(kUninstallKey) + u"\\Zentrova"));
  EXPECT_TRUE(fake.processes.started.empty());
  EXPECT_TRUE(restart.paths.empty());
}

// Two rounds. With No, a file the installation did not write stays, and its folder is reported as
// kept and named in a message, but not scheduled. With Yes the file goes, and the folder can be
// scheduled, since the held-open uninstaller still occupies it.
TEST_F(UninstallRunTest, DataFilesGoOnlyWhenTheUserSaysSo) {
  InstallFull();
  fake.files.AddFile(Installed(u"zentrova.log"), "log");
  fake.prompter.Answer(kIdNo);
  fake.prompter.Answer(kIdNo);
  UninstallReport report = Uninstall();
  EXPECT_EQ(fake.files.Content(Installed(u"zentrova.log")), "log");
  EXPECT_EQ(report.kept, (std::vector<std::u16string>{kInstallFolder}));
  EXPECT_FALSE(restart.Has(kInstallFolder)) << "a folder that holds the user's files is not scheduled";
  EXPECT_EQ(Texts()[3], text::Format(kMsgFoldersKept, {kInstallFolder}));

  fake.prompter = test::ScriptedPrompter();
  InstallFull();
  fake.prompter.Answer(kIdYes);
  fake.prompter.Answer(kIdNo);
  // The first round scheduled the uninstaller, so the list is cleared to make the last check about
  // the second round only.
  restart.paths.clear();
  EXPECT_TRUE(Uninstall().kept.empty());
  EXPECT_FALSE(fake.files.FileExists(Installed(u"zentrova.log")));
  EXPECT_TRUE(restart.Has(kInstallFolder));
}

// A program file held open cannot be deleted now. It is scheduled for the restart, its folder
// follows it, and nothing is reported as kept.
TEST_F(UninstallRunTest, FilesInUseGoAtTheRestart) {
  InstallFull();
  fake.files.HoldOpen(Installed(u"zentrova.exe"));
  fake.prompter.Answer(kIdNo);
  fake.prompter.Answer(kIdNo);
  UninstallReport report = Uninstall();
  EXPECT_TRUE(restart.Has(Installed(u"zentrova.exe")));
  EXPECT_TRUE(restart.Has(kInstallFolder)) << "its folder follows it";
  EXPECT_TRUE(report.kept.empty());
}

// No to data files and Yes to restart. The fake shutdown makes the single request fail, so the
// fourth message is the failure notice under the uninstall caption.
TEST_F(UninstallRunTest, ARestartIsRequestedAndItsFailureReported) {
  InstallFull();
  fake.prompter.Answer(kIdNo);
  fake.prompter.Answer(kIdYes);
  Uninstall();
  EXPECT_EQ(shutdown.restartRequests, 1);
  EXPECT_EQ(Texts()[3], kMsgRestartFailed);
  EXPECT_EQ(fake.prompter.shown()[3].caption, u"Zentrova Deinstallation");
}

// With no recorded files, the first step shows "cross 1" in place of a mark, as event 1 shows.
TEST_F(UninstallRunTest, AnEmptyFileListShowsTheCross) {
  UninstallInfo info;
  info.instPath = kInstallFolder;
  info.applicationName = u"Zentrova";
  fake.files.AddFolder(kInstallFolder);
  fake.prompter.Answer(kIdOk);
  Uninstall(info);
  EXPECT_EQ(steps.events[1], u"cross 1");
}

// A line of the form "key,name" removes only that value, so the neighbouring Other value stays. A
// bare key line removes that key but not its parent. A line with an unknown root is dropped
// without being listed as refused.
TEST_F(UninstallRunTest, ValuesAndKeysAsTheLinesSay) {
  reg_.WriteString(kRootLocalMachine, kRunKey, u"Tool", u"x");
  reg_.WriteString(kRootLocalMachine, kRunKey, u"Other", u"y");
  reg_.WriteString(kRootCurrentUser, u"Software\\X\\A\\B", u"v", u"1");
  reg_.WriteString(kRootCurrentUser, u"Software\\X\\C", u"v", u"1");
  UninstallInfo info;
  info.applicationName = u"X";
  info.registry = {{2, u"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run,Tool"},
                   {10, u"HKCU\\Software\\X"},
                   {11, u"HKXX\\Software\\X"}};
  fake.prompter.Answer(kIdOk);
  UninstallReport report = Uninstall(info);
  EXPECT_FALSE(reg_.ValueExists(kRootLocalMachine, kRunKey, u"Tool"));
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, kRunKey, u"Other"), u"y");
  EXPECT_FALSE(reg_.KeyExists(kRootCurrentUser, u"Software\\X"));
  EXPECT_TRUE(reg_.KeyExists(kRootCurrentUser, u"Software"));
  EXPECT_TRUE(report.refused.empty()) << "a line with a void root is skipped silently";
}

// Lines an installation cannot have written: each is refused and reported, and what it names
// is still there afterwards.
TEST_F(UninstallRunTest, HostileLinesAreReportedNotCarriedOut) {
  // Seeds system files, a user's documents, another product's files and keys, and shared registry
  // parents. Each case names one of them, and all of them must still exist after the run.
  const std::u16string windows = u"C:\\Windows";
  fake.files.AddFile(u"C:\\Windows\\System32\\kernel32.dll", "MZ");
  fake.files.AddFile(u"C:\\Users\\Anna\\Documents\\Brief.txt", "Brief");
  fake.files.AddFile(u"C:\\Program Files\\Andere\\andere.exe", "MZ");
  fake.files.AddFile(
      u"C:\\Users\\Anna\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Andere.lnk", "L");
  fake.files.AddFile(u"C:\\Users\\Anna\\Desktop\\Notiz.txt", "N");
  fake.files.AddFile(u"D:\\Daten\\wichtig.txt", "W");
  for (auto key : {u"Software\\Microsoft\\Office", u"Software\\Classes\\x", u"Keep"})
    reg_.WriteString(kRootCurrentUser, key, u"v", u"1");
  reg_.WriteString(kRootLocalMachine, std::u16string(kUninstallKey) + u"\\Andere", u"DisplayName", u"Andere");
  reg_.WriteString(kRootLocalMachine, std::u16string(kAppPathsKey) + u"\\andere.exe", u"", u"x");

  struct Case {
    const char16_t* section;
    const char16_t* line;
  } cases[] = {
      {u"F", u"C:\\Windows\\System32\\kernel32.dll"},
      {u"F", u"C:\\Program Files\\Zentrova\\..\\Andere\\andere.exe"},
      {u"F", u"C:\\Users\\Anna\\Documents\\Brief.txt"},
      {u"F", u"relativ.txt"},
      {u"SL", u"C:\\Users\\Anna\\Desktop\\Notiz.txt"},
      {u"SL", u"C:\\Users\\Anna\\Documents\\Brief.txt.lnk"},
      {u"UP", u"C:\\Windows\\"},
      {u"UP", u"C:\\Program Files\\"},
      {u"UP", u"D:\\Daten\\"},
      {u"UP", u"C:\\Users\\Anna\\"},
      {u"UP", u"C:\\Users\\"},
      {u"UP", u"\\\\server\\"},
      {u"VAL", u"HKCU\\Software"},
      {u"VAL", u"HKCU\\Keep"},
      {u"VAL", u"HKCU\\"},
      {u"VAL", u"HKCU\\,v"},
      {u"VAL", u"HKLM\\SOFTWARE\\Microsoft"},
      {u"VAL", u"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
      {u"VAL", u"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"},
      {u"VAL", u"HKLM\\SOFTWARE\\\\Microsoft\\Windows\\CurrentVersion\\App Paths"},
      {u"VAL", u"HKCU\\Software\\Classes"},
      {u"LIB", u"C:\\Windows\\System32\\shell32.dll"},
      {u"EXE", u"C:\\Windows\\System32\\cmd.exe /c del C:\\*"},
      {u"HOOK", u"C:\\Windows\\System32\\evil.dll;Run"},
  };
  // Each case is placed into the field its section code names.
  UninstallInfo info;
  info.instPath = kInstallFolder;
  info.applicationName = u"Zentrova";
  info.startMenuFolder = fake.folders.paths[platform::ShellFolder::Programs];
  fake.files.AddFolder(kInstallFolder);
  std::vector<std::u16string> expected;
  // Only files, links and registry lines carry a record number. Folder, library, program and hook
  // entries do not.
  int n = 0;
  for (const auto& c : cases) {
    std::u16string section = c.section;
    if (section == u"F") info.files.emplace_back(n++, c.line);
    if (section == u"SL") info.links.emplace_back(n++, c.line);
    if (section == u"UP") info.paths.emplace_back(c.line);
    if (section == u"VAL") info.registry.emplace_back(n++, c.line);
    if (section == u"LIB") info.libs.emplace_back(c.line);
    if (section == u"EXE") info.uninstallExe = c.line;
    if (section == u"HOOK") info.uninstallLib = c.line;
  }
  fake.prompter.Answer(kIdOk);
  // Yes to removing data files makes the run as destructive as it can be, so anything left
  // standing was refused and not merely kept.
  fake.prompter.Answer(kIdYes);  // remove data files too
  UninstallReport report = Uninstall(info);

  // Every case's exact line must appear in report.refused.
  for (const auto& c : cases) {
    bool reported = false;
    for (const auto& line : report.refused) reported |= line == c.line;
    EXPECT_TRUE(reported) << test::PrintToString(c.line);
  }
  // The start menu folder is set to the Programs folder itself. That folder must be refused too,
  // even though no case names it.
  EXPECT_TRUE(std::find(report.refused.begin(), report.refused.end(), info.startMenuFolder) !=
              report.refused.end())
      << "the Programs folder itself is no program folder";
  EXPECT_TRUE(fake.files.FileExists(u"C:\\Windows\\System32\\kernel32.dll"));
  EXPECT_TRUE(fake.files.FileExists(u"C:\\Users\\Anna\\Documents\\Brief.txt"));
  EXPECT_TRUE(fake.files.FileExists(u"C:\\Program Files\\Andere\\andere.exe"));
  EXPECT_TRUE(fake.files.FileExists(u"C:\\Users\\Anna\\Desktop\\Notiz.txt"));
  EXPECT_TRUE(fake.files.FileExists(u"D:\\Daten\\wichtig.txt"));
  EXPECT_TRUE(fake.files.FolderExists(windows));
  EXPECT_TRUE(fake.files.FolderExists(fake.folders.paths[platform::ShellFolder::Programs]));
  for (auto key : {u"Software\\Microsoft\\Office", u"Software\\Classes\\x", u"Keep"})
    EXPECT_TRUE(reg_.KeyExists(kRootCurrentUser, key)) << test::PrintToString(key);
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, std::u16string(kUninstallKey) + u"\\Andere", u"DisplayName"),
            u"Andere");
  EXPECT_TRUE(reg_.KeyExists(kRootLocalMachine, std::u16string(kAppPathsKey) + u"\\andere.exe"));
  // No library was unregistered or called, and no program was started, so the LIB, HOOK and EXE
  // lines had no effect.
  EXPECT_TRUE(libraries.unregistered.empty());
  EXPECT_TRUE(libraries.cleanups.empty());
  EXPECT_TRUE(fake.processes.started.empty());
  auto texts = Texts();
  // One message must begin with this heading and list at least the kernel32.dll line, so the user
  // sees what was refused.
  bool listed = std::any_of(texts.begin(), texts.end(), [](const std::u16string& t) {
    return t.starts_with(u"Diese Einträge der Deinstallationsinformation") &&
           t.find(u"C:\\Windows\\System32\\kernel32.dll") != std::u16string::npos;
  });
  EXPECT_TRUE(listed);
}

// A drive root, a user profile, Program Files, Windows and a relative path are each refused as
// install folder. Even with Yes to data files, their contents survive and nothing is scheduled.
TEST_F(UninstallRunTest, AnUntrustedInstallFolderIsNeitherEmptiedNorRemoved) {
  for (auto folder : {u"C:\\", u"C:\\Users\\Anna", u"C:\\Program Files", u"C:\\Windows", u"relativ"}) {
    // Each folder gets a fresh prompter and reseeded files, so one round's answers and deletions
    // do not spill into the next.
    fake.prompter = test::ScriptedPrompter();
    fake.files.AddFile(u"C:\\Users\\Anna\\profil.dat", "p");
    fake.files.AddFile(u"C:\\Program Files\\readme.txt", "r");
    UninstallInfo info;
    info.instPath = folder;
    info.applicationName = u"X";
    fake.prompter.Answer(kIdOk);
    fake.prompter.Answer(kIdYes);  // remove data files
    UninstallReport report = Uninstall(info);
    EXPECT_TRUE(fake.files.FileExists(u"C:\\Users\\Anna\\profil.dat")) << test::PrintToString(folder);
    EXPECT_TRUE(fake.files.FileExists(u"C:\\Program Files\\readme.txt")) << test::PrintToString(folder);
    EXPECT_FALSE(restart.Has(folder)) << test::PrintToString(folder);
    EXPECT_TRUE(std::find(report.refused.begin(), report.refused.end(), folder) != report.refused.end())
        << test::PrintToString(folder);
  }
}

// Hooks inside the install folder do run. "path,/all" starts the quoted path with /all as its
// arguments. A bare library name is joined to the install folder. Libraries are unregistered in
// list order.
TEST_F(UninstallRunTest, HooksInTheInstallFolderRun) {
  fake.files.AddFolder(kInstallFolder);
  UninstallInfo info;
  info.instPath = kInstallFolder;
  info.applicationName = u"Zentrova";
  info.uninstallExe = u"C:\\Program Files\\Zentrova\\clean.exe,/all";
  info.uninstallLib = u"hook.dll;Aufraeumen";
  info.libs = {u"reg.dll", u"C:\\Program Files\\Zentrova\\sub\\two.dll"};
  fake.prompter.Answer(kIdOk);
  Uninstall(info);
  EXPECT_EQ(fake.processes.started,
            (std::vector<std::u16string>{u"\"C:\\Program Files\\Zentrova\\clean.exe\" /all"}));
  EXPECT_EQ(libraries.cleanups,
            (std::vector<std::u16string>{u"C:\\Program Files\\Zentrova\\hook.dll;Aufraeumen"}));
  EXPECT_EQ(libraries.unregistered,
            (std::vector<std::u16string>{u"C:\\Program Files\\Zentrova\\reg.dll",
                                         u"C:\\Program Files\\Zentrova\\sub\\two.dll"}));
}

// A recorded subfolder that also holds a file the installation did not write is kept even after
// Yes. The installed file in it still goes, and only that subfolder is listed as kept.
TEST_F(UninstallRunTest, ARecordedFolderWithForeignFilesIsKept) {
  InstallFull();
  fake.files.AddFile(Installed(u"doc\\de\\notizen.txt"), "meins");
  fake.prompter.Answer(kIdYes);
  fake.prompter.Answer(kIdNo);
  UninstallReport report = Uninstall();
  EXPECT_EQ(fake.files.Content(Installed(u"doc\\de\\notizen.txt")), "meins");
  EXPECT_FALSE(fake.files.FileExists(Installed(u"doc\\de\\hilfe.txt")));
  EXPECT_EQ(report.kept, (std::vector<std::u16string>{Installed(u"doc\\de")}));
}

}  // namespace
}  // namespace zn::setup
