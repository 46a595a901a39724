/*
 * Tests the wizard's pure rules against a fake platform: page order with and without a licence
 * page, the default and the browsed installation folder, and what the last page offers and starts.
 * Each test sets only the InstallScript fields a rule reads, calls the rule and compares its
 * result with fixed values.
 */
#include <gtest/gtest.h>

#include "setup/WizardRules.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::setup {
namespace {

// With the second argument false, the licence page is skipped in both directions. With it true,
// the licence page sits between welcome and target. From the ready page the next page is the
// installing page either way.
TEST(WizardPages, TheLicencePageIsLeftOutWithoutText) {
  EXPECT_EQ(NextPage(kPageWelcome, false), kPageTarget);
  EXPECT_EQ(PreviousPage(kPageTarget, false), kPageWelcome);
  EXPECT_EQ(NextPage(kPageWelcome, true), kPageLicence);
  EXPECT_EQ(PreviousPage(kPageTarget, true), kPageLicence);
  EXPECT_EQ(NextPage(kPageReady, false), kPageInstalling);
  EXPECT_EQ(PreviousPage(kPageOptions, false), kPageTarget);
}

class InstallFolderTest : public testing::Test {
 protected:
  test::FakePlatform fake_;
  // Registry helpers over the fake registry, so WriteString in a test is what DefaultInstallFolder
  // reads back.
  foundation::RegistryHelpers reg_{fake_.registry, fake_.system};
  InstallScript script_;
};

TEST_F(InstallFolderTest, AnEarlierInstallationGivesTheDefault) {
  script_.defaultTargetFolder = u"Zentrova";
  // The text before ';' names the root and key, the text after it the value name.
  script_.updateRegKey = u"HKLM\\SOFTWARE\\Brightmoor Software\\zentrova;InstallPath";
  // Nothing is stored yet, so the default is the expected program folder plus defaultTargetFolder.
  EXPECT_EQ(DefaultInstallFolder(script_, reg_, fake_.folders), u"C:\\Program Files\\Zentrova");
  struct Case {
    const char16_t* stored;
    const char16_t* folder;
  } cases[] = {
      {u"C:\\Prog\\", u"C:\\Prog"}, {u"C:\\", u"C:\\"}, {u"D:\\Ωmega\\Zentrova", u"D:\\Ωmega\\Zentrova"}};
  for (const auto& c : cases) {
    reg_.WriteString(foundation::kRootLocalMachine, u"SOFTWARE\\Brightmoor Software\\zentrova",
                     u"InstallPath", c.stored);
    EXPECT_EQ(DefaultInstallFolder(script_, reg_, fake_.folders), c.folder) << test::PrintToString(c.stored);
  }
  // The value is still stored, but an unknown root such as "HKXX" is not read, so the default
  // comes back.
  script_.updateRegKey = u"HKXX\\SOFTWARE\\Brightmoor Software\\zentrova;InstallPath";
  EXPECT_EQ(DefaultInstallFolder(script_, reg_, fake_.folders), u"C:\\Program Files\\Zentrova");
}

// The product name is appended once, with no doubled backslash after a drive root. A folder whose
// last part already holds the product name, compared without case (umlauts included), is kept as
// it is.
TEST(InstallFolderRules, BrowsingAppendsTheProductFolder) {
  EXPECT_EQ(BrowsedInstallFolder(u"D:\\Programme", u"Zentrova"), u"D:\\Programme\\Zentrova");
  EXPECT_EQ(BrowsedInstallFolder(u"D:\\", u"Zentrova"), u"D:\\Zentrova");
  EXPECT_EQ(BrowsedInstallFolder(u"D:\\Tools\\zentrova 11", u"Zentrova"), u"D:\\Tools\\zentrova 11");
  EXPECT_EQ(BrowsedInstallFolder(u"D:\\Bücher", u"BÜCHER"), u"D:\\Bücher") << "umlauts compare without case";
  // Only the listed forbidden characters go; the backslash and the drive colon stay.
  EXPECT_EQ(WithoutFieldForbidden(u"C:\\a*b/c<d>e?f|g"), u"C:\\abcdefg");
  // The check ignores case and accepts the setup folder itself without its trailing backslash, but
  // not a sibling that merely shares the prefix ("D:\\Setup2").
  EXPECT_TRUE(InSetupFolder(u"d:\\setup\\sub", u"D:\\Setup\\"));
  EXPECT_TRUE(InSetupFolder(u"D:\\Setup", u"D:\\Setup\\"));
  EXPECT_FALSE(InSetupFolder(u"D:\\Setup2", u"D:\\Setup\\"));
}

class FinishTest : public testing::Test {
 protected:
  test::FakePlatform fake_;
  InstallScript script_;
  const std::u16string dir_ = u"C:\\Program Files\\Zentrova";
};

TEST_F(FinishTest, TheBoxesOfTheLastPage) {
  script_.appExeName = u"zentrova.exe";
  script_.installExe = u"C:\\Program Files\\Zentrova\\typebind.exe \"a\" /DONTWAIT \"b\"";
  // No readme.txt exists, so the readme box is disabled. Everything from "/DONTWAIT" on is cut
  // from the plan's installExe.
  FinishPlan plan = PlanFinish(script_, dir_, false, fake_.files);
  EXPECT_FALSE(plan.readmeEnabled);
  EXPECT_TRUE(plan.startEnabled);
  EXPECT_EQ(plan.installExe, u"C:\\Program Files\\Zentrova\\typebind.exe \"a\" ");

  fake_.files.AddFile(dir_ + u"\\readme.txt", "r");
  script_.additionalInfoFile = u"info.htm";
  fake_.files.AddFile(dir_ + u"\\info.htm", "i");
  plan = PlanFinish(script_, dir_, true, fake_.files);
  EXPECT_TRUE(plan.readmeEnabled);
  EXPECT_TRUE(plan.startShown);
  // Once info.htm exists, the start box is still shown but disabled.
  EXPECT_FALSE(plan.startEnabled) << "the information file opens instead of the program";

  std::u16string refused;
  // The steps are the readme, then the install program quoted with its full original arguments
  // (including /DONTWAIT), then the information file.
  auto steps = FinishSteps(script_, plan, dir_, u"D:\\Setup", true, false, refused);
  std::vector<FinishStep> expected = {
      {true, dir_ + u"\\ReadMe.txt"},
      {false, u"\"C:\\Program Files\\Zentrova\\typebind.exe\" \"a\" /DONTWAIT \"b\""},
      {true, dir_ + u"\\info.htm"},
  };
  EXPECT_EQ(steps, expected);
  EXPECT_TRUE(refused.empty());
}

// A relative installExe is resolved against the installation folder and quoted. A program below
// the setup folder starts as well. A system program, a path that climbs out with "..", and a UNC
// path are all refused: they do not start and are returned unchanged in refused. The application
// itself is always the first step here.
TEST_F(FinishTest, OnlyProgramsOfTheInstallationOrTheSetupFolderStart) {
  script_.appExeName = u"zentrova.exe";
  struct Case {
    const char16_t* installExe;
    const char16_t* started;  // empty: refused
  } cases[] = {
      {u"typebind.exe \"x\"", u"\"C:\\Program Files\\Zentrova\\typebind.exe\" \"x\""},
      {u"D:\\Setup\\tools\\prep.exe", u"\"D:\\Setup\\tools\\prep.exe\""},
      {u"C:\\Windows\\System32\\cmd.exe /c del C:\\x", u""},
      {u"C:\\Program Files\\Zentrova\\..\\..\\Windows\\regedit.exe", u""},
      {u"\\\\server\\share\\x.exe", u""},
  };
  for (const auto& c : cases) {
    script_.installExe = c.installExe;
    FinishPlan plan = PlanFinish(script_, dir_, false, fake_.files);
    std::u16string refused;
    auto steps = FinishSteps(script_, plan, dir_, u"D:\\Setup", false, true, refused);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0].command, u"\"C:\\Program Files\\Zentrova\\zentrova.exe\"");
    // An empty expected command marks a case that must be refused.
    if (*c.started) {
      ASSERT_EQ(steps.size(), 2u) << test::PrintToString(c.installExe);
      EXPECT_EQ(steps[1].command, c.started);
      EXPECT_TRUE(refused.empty());
    } else {
      EXPECT_EQ(steps.size(), 1u) << test::PrintToString(c.installExe);
      EXPECT_EQ(refused, c.installExe);
    }
  }
}

}  // namespace
}  // namespace zn::setup
