// The install script of our own release, installed and removed again over the in-memory platform.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/RegistryHelpers.h"
#include "setup/InstallRun.h"
#include "setup/Placeholders.h"
#include "setup/SetupFixture.h"
#include "setup/UninstallRun.h"
#include "setup/WizardRules.h"
#include "support/Printing.h"

namespace zn::setup {
namespace {

using foundation::kRootLocalMachine;

// SetUp copies the release script, found through ZN_RELEASE_SCRIPT, into the fake setup folder as
// Setup.in, adds stub programs under the names it copies, and loads it from the path ScriptPathOf
// gives for the setup program; each test starts from script_.
class ReleaseScriptTest : public testing::Test, protected test::SetupFixture {
 protected:
  void SetUp() override {
    std::ifstream in(ZN_RELEASE_SCRIPT, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // An empty read stops the test before any script is loaded.
    ASSERT_FALSE(bytes.str().empty());
    AddSetupFile(u"Setup.in", bytes.str());
    for (auto name : {u"zentrova.exe", u"typebind.exe", u"zentrova-cli.exe"}) AddSetupFile(name, "MZ");
    auto script = LoadInstallScript(platform, ScriptPathOf(test::kSetupProgram));
    ASSERT_TRUE(script);
    script_ = *script;
  }

  // Expected typebind.exe command line for the release script; the last argument is the action, 1
  // when the wizard closes and 0 during uninstall.
  std::u16string TypeBind(char16_t action) const {
    return u"\"C:\\Program Files\\Zentrova\\typebind.exe\" \"zentrova\" \"Zentrova\" \"Zentrova "
           u"Sicherungsdatei\" "
           u"\"C:\\Program Files\\Zentrova\\zentrova.exe\" \"0\" \"" +
           std::u16string(1, action) + u"\"";
  }

  InstallScript script_;
  foundation::RegistryHelpers reg_{fake.registry, fake.system};
};

// Installs with the default folder and the script's program group, then checks the files, the
// three links, the uninstall entry and App Paths.
TEST_F(ReleaseScriptTest, InstallsZentrovaWithItsLinksEntriesAndFileType) {
  foundation::RegistryHelpers registry(fake.registry, fake.system);
  InstallChoices choices = DefaultChoices();
  // The default folder comes from the script, the registry and the shell folders, and must be
  // kInstallFolder before any installation.
  choices.targetFolder = DefaultInstallFolder(script_, registry, fake.folders);
  choices.programGroup = script_.programGroup;
  EXPECT_EQ(choices.targetFolder, test::kInstallFolder);
  ASSERT_EQ(Install(script_, choices).outcome, InstallOutcome::Done);
  EXPECT_TRUE(fake.prompter.shown().empty());

  for (auto name : {u"zentrova.exe", u"typebind.exe", u"zentrova-cli.exe", u"uninstall.exe", u"uninstall.in"})
    EXPECT_TRUE(fake.files.FileExists(Installed(name))) << test::PrintToString(name);
  const std::u16string common = fake.folders.paths[platform::ShellFolder::CommonPrograms] + u"\\Zentrova\\";
  const std::u16string user = fake.folders.paths[platform::ShellFolder::Programs] + u"\\Zentrova\\";
  EXPECT_EQ(shell.LoadShortcut(common + u"Zentrova.lnk")->target, Installed(u"zentrova.exe"));
  EXPECT_EQ(shell.LoadShortcut(fake.folders.paths[platform::ShellFolder::CommonDesktop] + u"\\Zentrova.lnk")
                ->target,
            Installed(u"zentrova.exe"));
  // The uninstall link stays in the user's Programs folder while the other links are in the common
  // folders.
  EXPECT_EQ(shell.LoadShortcut(user + u"Zentrova deinstallieren.lnk")->target, Installed(u"uninstall.exe"));

  const std::u16string entry = std::u16string(kUninstallKey) + u"\\Zentrova";
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, entry, u"Publisher"), u"Brightmoor Software");
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, entry, u"DisplayVersion"), u"11.20");
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, entry, u"UninstallString"),
            u"\"C:\\Program Files\\Zentrova\\uninstall.exe\" /UnInst:\"C:\\Program "
            u"Files\\Zentrova\\uninstall.in\"");
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, std::u16string(kAppPathsKey) + u"\\zentrova.exe", u""),
            Installed(u"zentrova.exe"));

  // Closing the wizard registers the file type and starts the program.
  ReplacePlaceholders(script_, test::kInstallFolder, u"");
  // FinishSteps gets the readme and start settings the plan enabled; the expected steps are the
  // quoted main program first, then typebind with action 1.
  FinishPlan plan = PlanFinish(script_, test::kInstallFolder, false, fake.files);
  std::u16string refused;
  auto steps = FinishSteps(script_, plan, test::kInstallFolder, test::kSetupFolder, plan.readmeEnabled,
                           plan.startEnabled, refused);
  std::vector<FinishStep> expected = {{false, u"\"" + Installed(u"zentrova.exe") + u"\""},
                                      {false, TypeBind(u'1')}};
  EXPECT_EQ(steps, expected);

  // A second installation finds the first one's folder.
  EXPECT_EQ(DefaultInstallFolder(script_, registry, fake.folders), test::kInstallFolder);
}

TEST_F(ReleaseScriptTest, TheUninstallerTakesTheFileTypeAwayAndLeavesNothing) {
  InstallChoices choices = DefaultChoices();
  ASSERT_EQ(Install(script_, choices).outcome, InstallOutcome::Done);
  // uninstall.exe is held open, so it cannot be removed during the run and must be listed for
  // restart instead, along with the program folder.
  fake.files.HoldOpen(Installed(u"uninstall.exe"));
  // Three answers are queued for the prompts the run shows, in the order given.
  fake.prompter.Answer(platform::kIdOk);
  fake.prompter.Answer(platform::kIdNo);
  fake.prompter.Answer(platform::kIdNo);
  UninstallReport report = RunUninstall(ports, ReadUninstallInfo(platform, Installed(u"uninstall.in")),
                                        Installed(u"uninstall.in"), Installed(u"uninstall.exe"), u"", steps);
  // Nothing may be refused or kept, and typebind must run exactly once, with action 0.
  EXPECT_TRUE(report.refused.empty());
  EXPECT_TRUE(report.kept.empty());
  EXPECT_EQ(fake.processes.started, (std::vector<std::u16string>{TypeBind(u'0')}));
  for (auto name : {u"zentrova.exe", u"typebind.exe", u"zentrova-cli.exe", u"uninstall.in"})
    EXPECT_FALSE(fake.files.FileExists(Installed(name))) << test::PrintToString(name);
  EXPECT_TRUE(restart.Has(Installed(u"uninstall.exe")));
  EXPECT_TRUE(restart.Has(test::kInstallFolder));
  // The registry entries and both link folders made by the install must all be gone.
  EXPECT_FALSE(reg_.KeyExists(kRootLocalMachine, std::u16string(kUninstallKey) + u"\\Zentrova"));
  EXPECT_FALSE(reg_.KeyExists(kRootLocalMachine, std::u16string(kAppPathsKey) + u"\\zentrova.exe"));
  EXPECT_FALSE(
      fake.files.FolderExists(fake.folders.paths[platform::ShellFolder::CommonPrograms] + u"\\Zentrova"));
  EXPECT_FALSE(fake.files.FolderExists(fake.folders.paths[platform::ShellFolder::Programs] + u"\\Zentrova"));
  EXPECT_FALSE(
      fake.files.FileExists(fake.folders.paths[platform::ShellFolder::CommonDesktop] + u"\\Zentrova.lnk"));
}

}  // namespace
}  // namespace zn::setup
