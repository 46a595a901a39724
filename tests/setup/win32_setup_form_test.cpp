// The installer's pages and the uninstaller's window under Wine, at 96 and 144 DPI: captions fit,
// nothing covers anything else. The texts that carry the product name, and the pages the
// script's options show.
#include <windows.h>

#include <gtest/gtest.h>

#include "../app/LayoutChecks.h"
#include "SetupProgramFixture.h"
#include "setup/InstallScript.h"
#include "setup/UninstallInfo.h"
#include "setup/WizardRules.h"
#include "setup/program/InstallWizard.h"
#include "setup/program/UninstallWindow.h"
#include "ui/driver/DialogAnswers.h"
#include "ui/driver/UiDriver.h"

namespace zn::setup {
namespace {

// Returns false for every control, so ExpectLaidOut is told of no control that is arranged by its
// caption.
bool ArrangedByCaption(const ui::Control&) {
  return false;
}

class SetupLayoutTest : public ::testing::TestWithParam<int> {
 protected:
  // On a missing script, EXPECT records the failure and a default script lets the layout check
  // still run.
  InstallScript Script() {
    auto script = fixture_.Script();
    EXPECT_TRUE(script);
    return script.value_or(InstallScript{});
  }
  zn::test::SetupProgramFixture fixture_;
};

// The loop visits every page from kPageWelcome through kPageFinished, so it relies on the page
// constants being consecutive. SCOPED_TRACE names the page in any failure.
TEST_P(SetupLayoutTest, EachWizardPageFitsItsTexts) {
  InstallWizard wizard(fixture_.Ports(), Script(), fixture_.SetupProgram(), GetParam());
  wizard.Show();
  ui::UiDriver driver(wizard);
  for (int page = kPageWelcome; page <= kPageFinished; ++page) {
    SCOPED_TRACE(page);
    wizard.ShowPage(page);
    // Pumping messages lets the page's layout take effect before it is measured.
    driver.Pump();
    zn::test::ExpectLaidOut(wizard, driver, ArrangedByCaption);
  }
}

TEST_P(SetupLayoutTest, TheUninstallWindowFitsItsTexts) {
  UninstallInfo info;
  info.applicationName = u"Zentrova Test";
  UninstallWindow window(fixture_.Ports(), info, u"", u"", GetParam());
  window.Show();
  ui::UiDriver driver(window);
  // The progress panel and every mark label start hidden. They are shown here so that they, too,
  // are checked for fit and overlap.
  window.PnlProgress.SetVisible(true);
  for (ui::Label& mark : window.LblMarks) mark.SetVisible(true);
  driver.Pump();
  zn::test::ExpectLaidOut(window, driver, ArrangedByCaption);
}

INSTANTIATE_TEST_SUITE_P(Dpi, SetupLayoutTest, ::testing::Values(96, 144));

// Checks the captions that carry the script's product name, the option boxes the script turns on,
// the program group list, and the filtering of the target field.
TEST(SetupWizard, TheTextsNameTheProductAndTheOptionsFollowTheScript) {
  zn::test::SetupProgramFixture fixture;
  auto script = fixture.Script();
  ASSERT_TRUE(script);
  // Two existing group folders fill the list, which comes back sorted. The one matching the
  // script's group is selected, at index 1.
  for (const char16_t* group : {u"\\Zentrova Test", u"\\Andere"})
    fixture.Platform().files.MakeFolders(fixture.Folder(platform::ShellFolder::Programs) + group);
  InstallWizard wizard(fixture.Ports(), *script, fixture.SetupProgram());
  wizard.Show();
  ui::UiDriver driver(wizard);
  EXPECT_EQ(wizard.Caption(), u"Setup");
  // The system menu is missing from the window style, so the title bar offers no close box.
  EXPECT_EQ(GetWindowLongPtrW(wizard.Handle(), GWL_STYLE) & WS_SYSMENU, 0) << "no system menu";
  EXPECT_EQ(driver.Caption(u"LblProduct"), u" Zentrova Test ");
  EXPECT_EQ(driver.Caption(u"LblWelcomeName"), u"Zentrova Test");
  EXPECT_EQ(driver.Caption(u"LblTarget"), u"Setup installiert \"Zentrova Test\" in den folgenden Ordner.");
  EXPECT_EQ(driver.Caption(u"LblTitle"), u"Willkommen");
  EXPECT_FALSE(driver.IsEnabled(u"BtnBack"));
  EXPECT_EQ(driver.Caption(u"EdtTarget"),
            fixture.Folder(platform::ShellFolder::ProgramFiles) + u"\\Zentrova Test");
  EXPECT_EQ(driver.Caption(u"MemLicence"), u"Lizenzbedingungen der Zentrova Test\r\n");

  wizard.ShowPage(kPageOptions);
  EXPECT_TRUE(driver.IsVisible(u"ChkAutoRun")) << "AutoRun=TRUE offers the box";
  EXPECT_TRUE(driver.IsChecked(u"ChkAutoRun"));
  EXPECT_TRUE(driver.IsVisible(u"ChkAdditional"));
  EXPECT_EQ(driver.Caption(u"ChkAdditional"), u" Beispieldatei installieren");
  EXPECT_TRUE(driver.IsChecked(u"RbAllUsers"));

  wizard.ShowPage(kPageProgramGroup);
  EXPECT_EQ(driver.Items(u"LstProgramGroups"), (std::vector<std::u16string>{u"Andere", u"Zentrova Test"}));
  EXPECT_EQ(driver.SelectedIndex(u"LstProgramGroups"), 1) << "the folder of the field";

  wizard.ShowPage(kPageTarget);
  // The forbidden characters are dropped as they are typed, so the field holds only the remaining
  // text.
  driver.Type(u"EdtTarget", u"C:\\Pro*gramme|\\Ziel?");
  EXPECT_EQ(driver.Caption(u"EdtTarget"), u"C:\\Programme\\Ziel") << "the field drops * / < > ? |";
}

// Without a licence the welcome page leads to the folder page and back; a folder in the setup
// folder and an empty program folder are refused with their messages.
TEST(SetupWizard, NavigationSkipsTheMissingLicenceAndRefusesWrongFolders) {
  zn::test::SetupProgramFixture fixture;
  auto script = fixture.Script();
  ASSERT_TRUE(script);
  script->licenceFile.clear();
  InstallWizard wizard(fixture.Ports(), *script, fixture.SetupProgram());
  wizard.Show();
  ui::UiDriver driver(wizard);
  // Without a licence file, Next on the welcome page goes straight to the target page, and Back
  // returns to welcome.
  driver.Click(u"BtnNext");
  EXPECT_EQ(wizard.Page(), kPageTarget);
  driver.Click(u"BtnBack");
  EXPECT_EQ(wizard.Page(), kPageWelcome);
  driver.Click(u"BtnNext");

  ui::DialogAnswers answers;
  answers.MessageBox(IDOK).MessageBox(IDOK).MessageBox(IDOK);
  // A folder inside the setup source folder is refused, and the wizard stays on the target page.
  driver.Type(u"EdtTarget", fixture.Temp() / u"Quelle\\Unterordner");
  driver.Click(u"BtnNext");
  EXPECT_EQ(wizard.Page(), kPageTarget);
  driver.Type(u"EdtTarget", u"\b");
  driver.Click(u"BtnNext");
  EXPECT_EQ(wizard.Page(), kPageTarget);
  driver.Type(u"EdtTarget", fixture.Temp() / u"Ziel");
  driver.Click(u"BtnNext");
  EXPECT_EQ(wizard.Page(), kPageOptions);
  driver.Click(u"BtnNext");
  // The program folder field is left unusable, so Next is refused with the message that one must
  // be given.
  driver.Type(u"EdtProgramGroup", u"\b");
  driver.Click(u"BtnNext");
  EXPECT_EQ(wizard.Page(), kPageProgramGroup);
  ASSERT_EQ(answers.Seen().size(), 3u);
  EXPECT_EQ(answers.Seen()[0].text,
            u"Sie können Zentrova Test nicht in diesen Ordner installieren, da sich in diesem Ordner die "
            u"Installationsdateien befinden!");
  EXPECT_EQ(answers.Seen()[1].text, u"Der Zielordner ist ungültig!");
  EXPECT_EQ(answers.Seen()[2].text, u"Sie müssen einen Programmordner angeben!");
  // Problems is empty, so no unexpected dialog appeared.
  EXPECT_TRUE(answers.Problems().empty());
}

// "Abbrechen" asks; No keeps the wizard, Yes closes it. During the installation the wizard does
// not close; "Nein" to the licence closes at once.
TEST(SetupWizard, CancelAsksAndTheLicenceNoClosesAtOnce) {
  zn::test::SetupProgramFixture fixture;
  auto script = fixture.Script();
  ASSERT_TRUE(script);
  InstallWizard wizard(fixture.Ports(), *script, fixture.SetupProgram());
  wizard.Show();
  ui::UiDriver driver(wizard);
  ui::DialogAnswers answers;
  // The first Cancel is answered No and keeps the wizard open. The second is answered Yes and
  // closes it.
  answers.MessageBox(IDNO).MessageBox(IDYES);
  driver.Click(u"BtnCancel");
  EXPECT_TRUE(IsWindowVisible(wizard.Handle()));
  driver.Click(u"BtnCancel");
  EXPECT_FALSE(IsWindowVisible(wizard.Handle()));
  ASSERT_EQ(answers.Seen().size(), 2u);
  EXPECT_EQ(answers.Seen()[0].text,
            u"Damit beenden Sie Setup, ohne das Programm zu installieren.\rMöchten Sie die Installation "
            u"wirklich abbrechen?");

  InstallWizard installing(fixture.Ports(), *script, fixture.SetupProgram());
  installing.Show();
  installing.ShowPage(kPageInstalling);
  // On the installing page, Close is ignored and asks no question, as the unchanged count of two
  // shows.
  installing.Close();
  EXPECT_TRUE(IsWindowVisible(installing.Handle())) << "no closing while the installation runs";
  EXPECT_EQ(answers.Seen().size(), 2u);

  InstallWizard again(fixture.Ports(), *script, fixture.SetupProgram());
  again.Show();
  ui::UiDriver second(again);
  // With the licence present, Next leads to the licence page, where the buttons read Ja and Nein.
  // Nein there closes the wizard without asking.
  second.Click(u"BtnNext");
  EXPECT_EQ(second.Caption(u"BtnNext"), u"&Ja");
  EXPECT_EQ(second.Caption(u"BtnCancel"), u"&Nein");
  second.Click(u"BtnCancel");
  EXPECT_FALSE(IsWindowVisible(again.Handle()));
  EXPECT_EQ(answers.Seen().size(), 2u) << "no question after Nein";
}

}  // namespace
}  // namespace zn::setup
