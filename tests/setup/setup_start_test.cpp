/*
 * Checks how the program decides whether it is the installer and how the installer starts. Only a
 * file named setup.exe, in any letter case, counts as the installer. The uninstall information
 * path comes from a /uninst: argument, or else is uninstall.in beside the running program.
 * StartInstaller reads the script through the fixture's fakes, warns depending on the token's
 * administrator group, and stops with one message when no script is found.
 */
#include <gtest/gtest.h>

#include "setup/Messages.h"
#include "setup/SetupFixture.h"
#include "setup/SetupStart.h"
#include "support/Printing.h"

namespace zn::setup {
namespace {

// Only the last path component decides. A folder named SETUP.EXE does not make its contents the
// installer, and near names such as "setup (1).exe" or SETUP2.EXE are not the installer either.
TEST(SetupName, OnlySetupExeIsTheInstaller) {
  struct Case {
    const char16_t* path;
    bool installer;
  } cases[] = {
      {u"D:\\Setup\\SETUP.EXE", true},      {u"D:\\Setup\\setup.exe", true},
      {u"C:\\x\\Setup.Exe", true},          {u"C:\\Program Files\\Zentrova\\uninstall.exe", false},
      {u"D:\\Setup\\setup (1).exe", false}, {u"D:\\SETUP.EXE\\uninstall.exe", false},
      {u"D:\\Setup\\SETUP2.EXE", false},
  };
  // The path is printed on failure so the message names the case that broke.
  for (const auto& c : cases) EXPECT_EQ(IsInstallerName(c.path), c.installer) << test::PrintToString(c.path);
}

TEST(SetupName, TheUninstallInformationFromTheCommandLine) {
  const std::u16string self = u"C:\\Program Files\\Zentrova\\uninstall.exe";
  // The switch matches in any letter case, and everything after the colon, spaces included, is
  // taken as the path.
  EXPECT_EQ(UninstallInfoPathFrom({u"/UnInst:C:\\Program Files\\Zentrova\\uninstall.in"}, self),
            u"C:\\Program Files\\Zentrova\\uninstall.in");
  EXPECT_EQ(UninstallInfoPathFrom({u"/uninst:D:\\u.in"}, self), u"D:\\u.in");
  // With no argument or an unrecognised one, the path comes from the program's own folder:
  // uninstall.exe in a folder gives uninstall.in in that same folder.
  EXPECT_EQ(UninstallInfoPathFrom({}, self), u"C:\\Program Files\\Zentrova\\uninstall.in");
  EXPECT_EQ(UninstallInfoPathFrom({u"/x"}, self), u"C:\\Program Files\\Zentrova\\uninstall.in");
}

class SetupStartTest : public testing::Test, protected test::SetupFixture {};

// adminsInToken is three-valued: true shows nothing, false shows one warning captioned "Fehler",
// and nullopt (membership unknown) shows nothing. The script loads in every case.
TEST_F(SetupStartTest, TheAdministratorWarningFollowsTheTokensGroups) {
  AddSetupFile(u"SETUP.in", "[InstallInfo]\r\nApplicationName=Zentrova\r\n");
  struct Case {
    std::optional<bool> listed;
    bool warned;
  } cases[] = {{true, false}, {false, true}, {std::nullopt, false}};
  for (const auto& c : cases) {
    // A fresh prompter for each case, so the count of shown messages covers only that case.
    fake.prompter = test::ScriptedPrompter();
    fake.system.adminsInToken = c.listed;
    auto script = StartInstaller(platform, test::kSetupProgram);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->applicationName, u"Zentrova");
    EXPECT_EQ(fake.prompter.shown().size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(fake.prompter.shown()[0].text, kMsgNotAdministrator);
      EXPECT_EQ(fake.prompter.shown()[0].caption, u"Fehler");
    }
  }
}

// No SETUP.in was added, so StartInstaller returns an empty result after exactly one message.
TEST_F(SetupStartTest, WithoutAScriptTheWizardDoesNotShow) {
  EXPECT_FALSE(StartInstaller(platform, test::kSetupProgram));
  ASSERT_EQ(fake.prompter.shown().size(), 1u);
  EXPECT_EQ(fake.prompter.shown()[0].text, kMsgScriptMissing);
}

}  // namespace
}  // namespace zn::setup
