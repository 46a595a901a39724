// An installation through the wizard's pages into a temporary folder on the real system under
// Wine, then its removal through the uninstaller's window: files, links, registry entries and
// the uninstall entry come and go.
#include <windows.h>

#include <gtest/gtest.h>

#include "SetupProgramFixture.h"
#include "foundation/RegistryHelpers.h"
#include "setup/InstallRun.h"
#include "setup/InstallScript.h"
#include "setup/UninstallInfo.h"
#include "setup/WizardRules.h"
#include "setup/program/InstallWizard.h"
#include "setup/program/UninstallWindow.h"
#include "ui/driver/DialogAnswers.h"
#include "ui/driver/UiDriver.h"

namespace zn::setup {
namespace {

constexpr char16_t kEntry[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZentrovaTest";
constexpr char16_t kAppPath[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\zentrova.exe";
constexpr char16_t kOwnKey[] = u"Software\\Zentrova Test";

TEST(SetupProgram, InstallsThroughTheWizardAndTheUninstallerRemovesItAgain) {
  zn::test::SetupProgramFixture fixture;
  platform::Platform& platform = fixture.Platform();
  foundation::RegistryHelpers registry(platform.registry, platform.system);
  auto script = fixture.Script();
  ASSERT_TRUE(script);

  InstallWizard wizard(fixture.Ports(), *script, fixture.SetupProgram());
  wizard.Show();
  ui::UiDriver driver(wizard);
  ui::DialogAnswers answers;
  driver.Click(u"BtnNext");  // welcome
  ASSERT_EQ(wizard.Page(), kPageLicence);
  driver.Click(u"BtnNext");  // "&Ja"
  ASSERT_EQ(wizard.Page(), kPageTarget);
  std::u16string target = driver.Caption(u"EdtTarget");
  std::u16string dir = target + u"\\";
  driver.Click(u"BtnNext");
  ASSERT_EQ(wizard.Page(), kPageOptions);
  driver.Click(u"RbCurrentUser");
  driver.SetChecked(u"ChkAutoRun", false);
  driver.Click(u"BtnNext");
  ASSERT_EQ(wizard.Page(), kPageProgramGroup);
  EXPECT_EQ(driver.Caption(u"EdtProgramGroup"), u"Zentrova Test");
  driver.Click(u"BtnNext");
  ASSERT_EQ(wizard.Page(), kPageReady);
  EXPECT_EQ(driver.Caption(u"BtnNext"), u"Fertig stellen");
  driver.Click(u"BtnNext");
  ASSERT_EQ(wizard.Page(), kPageFinished);
  EXPECT_EQ(driver.Caption(u"BtnNext"), u"Schließen");
  EXPECT_FALSE(driver.IsEnabled(u"BtnBack"));
  EXPECT_FALSE(driver.IsEnabled(u"BtnCancel"));
  EXPECT_EQ(wizard.PrgInstall.Position(), 100);
  EXPECT_FALSE(driver.IsEnabled(u"ChkReadme")) << "no readme.txt";
  EXPECT_FALSE(driver.IsVisible(u"ChkStart")) << "no InstallExe";
  EXPECT_TRUE(answers.Seen().empty()) << ui::UiDriver::Utf8(answers.Seen().front().text);

  // Files, with the additional one chosen; the uninstaller beside them.
  for (const char16_t* file : {u"zentrova.exe", u"tool.exe", u"Dokumente\\hilfe.txt", u"beispiel.dat",
                               u"entfernen.exe", u"uninstall.in"})
    EXPECT_TRUE(platform.files.FileExists(dir + file)) << ui::UiDriver::Utf8(file);
  EXPECT_EQ(fixture.Temp().Read(target.substr(fixture.Temp().path().size()) + u"\\entfernen.exe"),
            "setup program");
  // For the current user: the program-folder and desktop links in the user's folders.
  std::u16string group = fixture.Folder(platform::ShellFolder::Programs) + u"\\Zentrova Test\\";
  std::u16string desktopLink = fixture.Folder(platform::ShellFolder::Desktop) + u"\\Zentrova Test.lnk";
  for (const std::u16string& link :
       {group + u"Zentrova Test.lnk", group + u"Zentrova Test entfernen.lnk", desktopLink})
    EXPECT_TRUE(platform.files.FileExists(link)) << ui::UiDriver::Utf8(link);
  EXPECT_FALSE(platform.files.FileExists(fixture.Folder(platform::ShellFolder::CommonDesktop) +
                                         u"\\Zentrova Test.lnk"));
  // The uninstall entry, the App Paths entry and the script's own key; no start with Windows.
  EXPECT_EQ(registry.ReadString(foundation::kRootLocalMachine, kEntry, u"DisplayName"), u"Zentrova Test");
  EXPECT_EQ(registry.ReadString(foundation::kRootLocalMachine, kEntry, u"UninstallString"),
            u"\"" + dir + u"entfernen.exe\" /UnInst:\"" + dir + u"uninstall.in\"");
  EXPECT_EQ(registry.ReadString(foundation::kRootLocalMachine, kAppPath, u""), dir + u"zentrova.exe");
  EXPECT_EQ(registry.ReadString(foundation::kRootCurrentUser, kOwnKey, u"Ort"), target);
  EXPECT_EQ(registry.ReadString(foundation::kRootLocalMachine, kRunKey, u"Zentrova Test"), u"");

  driver.Click(u"BtnNext");  // "Schließen" closes without the question
  EXPECT_FALSE(IsWindowVisible(wizard.Handle()));
  EXPECT_TRUE(answers.Seen().empty());

  // The uninstaller as its link starts it.
  std::u16string infoPath = dir + u"uninstall.in";
  UninstallWindow uninstaller(fixture.Ports(), ReadUninstallInfo(platform, infoPath), infoPath,
                              dir + u"entfernen.exe");
  uninstaller.Show();
  ui::UiDriver second(uninstaller);
  EXPECT_FALSE(second.IsVisible(u"PnlProgress"));
  answers.MessageBox(IDOK).MessageBox(IDYES).MessageBox(IDNO).MessageBox(IDOK);
  second.Click(u"BtnUninstall");
  EXPECT_FALSE(IsWindowVisible(uninstaller.Handle()));
  ASSERT_EQ(answers.Seen().size(), 4u);
  EXPECT_EQ(answers.Seen()[0].text,
            u"Stellen Sie sicher, dass Sie \"Zentrova Test\" auf Ihrem Rechner beendet haben.");
  EXPECT_EQ(answers.Seen()[3].text, u"Die Deinstallation der Software wurde erfolgreich durchgeführt.");
  EXPECT_TRUE(answers.Problems().empty());
  for (int step = 0; step < 4; ++step) {
    EXPECT_TRUE(uninstaller.LblMarks[step].Visible()) << step;
    EXPECT_EQ(uninstaller.LblMarks[step].Caption(), u"a") << step;
  }

  for (const char16_t* file : {u"zentrova.exe", u"tool.exe", u"Dokumente\\hilfe.txt", u"beispiel.dat"})
    EXPECT_FALSE(platform.files.FileExists(dir + file)) << ui::UiDriver::Utf8(file);
  EXPECT_FALSE(platform.files.FolderExists(dir + u"Dokumente"));
  EXPECT_FALSE(platform.files.FolderExists(group));
  EXPECT_FALSE(platform.files.FileExists(desktopLink));
  EXPECT_FALSE(registry.KeyExists(foundation::kRootLocalMachine, kEntry));
  EXPECT_FALSE(registry.KeyExists(foundation::kRootLocalMachine, kAppPath));
  EXPECT_FALSE(registry.KeyExists(foundation::kRootCurrentUser, kOwnKey));
}

// The installation folder cannot be made when the run starts (a file took its name after the
// folder page): the message, and the wizard is back on the folder page.
TEST(SetupProgram, AFolderThatCannotBeMadeLeadsBackToTheFolderPage) {
  zn::test::SetupProgramFixture fixture;
  auto script = fixture.Script();
  ASSERT_TRUE(script);
  InstallWizard wizard(fixture.Ports(), *script, fixture.SetupProgram());
  wizard.Show();
  ui::UiDriver driver(wizard);
  wizard.ShowPage(kPageTarget);
  driver.Type(u"EdtTarget", fixture.Temp() / u"Ziel");
  driver.Click(u"BtnNext");
  ASSERT_EQ(wizard.Page(), kPageOptions);
  ASSERT_TRUE(fixture.Platform().files.RemoveFolder(fixture.Temp() / u"Ziel"));
  fixture.Temp().Write(u"Ziel", "eine Datei");
  wizard.ShowPage(kPageReady);
  ui::DialogAnswers answers;
  answers.MessageBox(IDOK);
  driver.Click(u"BtnNext");
  EXPECT_EQ(wizard.Page(), kPageTarget);
  EXPECT_TRUE(driver.IsEnabled(u"BtnNext"));
  ASSERT_EQ(answers.Seen().size(), 1u);
  EXPECT_EQ(answers.Seen()[0].text, u"Kann Programmordner nicht erstellen!");
}

// The uninstall information cannot be written (a folder has its name): the message, and then
// "Abbrechen" closes the wizard without the cancel question.
TEST(SetupProgram, WithoutUninstallInformationTheWizardMayBeClosed) {
  zn::test::SetupProgramFixture fixture;
  auto script = fixture.Script();
  ASSERT_TRUE(script);
  InstallWizard wizard(fixture.Ports(), *script, fixture.SetupProgram());
  wizard.Show();
  ui::UiDriver driver(wizard);
  wizard.ShowPage(kPageTarget);
  driver.Type(u"EdtTarget", fixture.Temp() / u"Ziel");
  driver.Click(u"BtnNext");
  ASSERT_EQ(wizard.Page(), kPageOptions);
  fixture.Platform().files.MakeFolders(fixture.Temp() / u"Ziel\\uninstall.in");
  wizard.ShowPage(kPageReady);
  ui::DialogAnswers answers;
  answers.MessageBox(IDOK);
  driver.Click(u"BtnNext");
  EXPECT_EQ(wizard.Page(), kPageInstalling);
  ASSERT_EQ(answers.Seen().size(), 1u);
  EXPECT_EQ(answers.Seen()[0].text,
            u"Konnte Deinstallationsinformation nicht erstellen! Zentrova Test kann damit "
            u"nicht mehr automatisch von Ihrem System entfernt werden.");
  EXPECT_FALSE(driver.IsEnabled(u"BtnNext"));
  ASSERT_TRUE(driver.IsEnabled(u"BtnCancel"));
  driver.Click(u"BtnCancel");
  EXPECT_FALSE(IsWindowVisible(wizard.Handle()));
  EXPECT_EQ(answers.Seen().size(), 1u) << "no cancel question";
}

// Nothing installed: step 1 shows the cross; answering No to the data files leaves their step
// disabled without mark and keeps the product's own file.
TEST(SetupProgram, TheUninstallerShowsTheCrossAndTheLeftOutStep) {
  zn::test::SetupProgramFixture fixture;
  fixture.Temp().Write(u"Ziel\\einstellungen.dat", "vom Programm");
  UninstallInfo info;
  info.applicationName = u"Zentrova Test";
  info.instPath = fixture.Temp() / u"Ziel";
  UninstallWindow window(fixture.Ports(), info, fixture.Temp() / u"Ziel\\uninstall.in",
                         fixture.Temp() / u"Ziel\\entfernen.exe");
  window.Show();
  ui::UiDriver driver(window);
  ui::DialogAnswers answers;
  // Products closed, no data files, no restart, the kept folder, done.
  answers.MessageBox(IDOK).MessageBox(IDNO).MessageBox(IDNO).MessageBox(IDOK).MessageBox(IDOK);
  driver.Click(u"BtnUninstall");
  EXPECT_TRUE(answers.Problems().empty());
  ASSERT_EQ(answers.Seen().size(), 5u);
  EXPECT_EQ(answers.Seen()[3].text,
            u"Diese Ordner enthalten Dateien, die nicht installiert wurden, und bleiben "
            u"daher erhalten:\r\n" +
                info.instPath)
      << "the product's own file keeps the installation folder";
  EXPECT_EQ(window.LblMarks[0].Caption(), u"r");
  EXPECT_TRUE(window.LblMarks[0].Visible());
  EXPECT_FALSE(window.LblMarks[1].Visible());
  EXPECT_FALSE(window.LblSteps[1].Enabled());
  EXPECT_TRUE(window.LblSteps[2].Enabled());
  EXPECT_EQ(window.LblMarks[3].Caption(), u"a");
  EXPECT_TRUE(fixture.Platform().files.FileExists(fixture.Temp() / u"Ziel\\einstellungen.dat"));
}

// Cancel at the first question removes nothing and lets the user start again.
TEST(SetupProgram, CancellingTheUninstallerLetsItStartAgain) {
  zn::test::SetupProgramFixture fixture;
  UninstallInfo info;
  info.applicationName = u"Zentrova Test";
  UninstallWindow window(fixture.Ports(), info, u"", u"");
  window.Show();
  ui::UiDriver driver(window);
  ui::DialogAnswers answers;
  answers.MessageBox(IDCANCEL);
  driver.Click(u"BtnUninstall");
  EXPECT_TRUE(IsWindowVisible(window.Handle()));
  EXPECT_TRUE(driver.IsEnabled(u"BtnUninstall"));
  EXPECT_TRUE(driver.IsEnabled(u"BtnCancel"));
  EXPECT_EQ(answers.Seen().size(), 1u);
  for (const ui::Label& mark : window.LblMarks) EXPECT_FALSE(mark.Visible());
}

}  // namespace
}  // namespace zn::setup
