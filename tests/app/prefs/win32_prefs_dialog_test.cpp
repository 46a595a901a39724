// The preferences window under Wine: every page in both layouts at 96 and 144 DPI with its
// captions fitting and nothing covering anything else; the tool bar and side menu only in
// side-menu mode; the controls loaded from and saved to the registry; the split-size check with
// its message; the digits-only fields; the menu choice stored at once; the file-type box starting
// typebind.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>

#include "../LayoutChecks.h"
#include "app/prefs/PrefsTexts.h"
#include "app/prefs/TPrefDlg.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "platform/win32/Win32Platform.h"
#include "support/FakeShellLauncher.h"
#include "support/RegistrySandbox.h"
#include "support/TempFolder.h"
#include "ui/driver/DialogAnswers.h"
#include "ui/driver/UiDriver.h"

namespace zn::app::prefs {
namespace {

namespace keys = foundation::keys;

// The two-line check boxes wrap within their fixed frames.
bool Wrapped(const ui::Control& control) {
  return control.Name() == u"CbDoFolderChange" || control.Name() == u"CbAlternativePath";
}

class PrefsDialogTest : public ::testing::Test {
 protected:
  // Opens and shows a dialog in classic or side-menu layout at the given DPI. The callbacks record
  // each layout change in classicMenus_ and count each call of the version-choice port in
  // versionChoices_.
  std::unique_ptr<TPrefDlg> Open(bool classicMenu, int dpi = 96) {
    PrefsOpening opening{classicMenu, u"Windows", programPath_, 11, false};
    PrefsWindowServices services;
    services.setClassicMenu = [this](bool classic) { classicMenus_.push_back(classic); };
    auto dialog = std::make_unique<TPrefDlg>(
        nullptr, PrefsPorts{platform_, settings_, launcher_, [this] { ++versionChoices_; }}, opening,
        std::move(services), dpi);
    dialog->Show();
    return dialog;
  }

  // Declared first, so it is built before settings_ and destroyed after it, and every registry
  // access of a test happens while it exists.
  zn::test::RegistrySandbox sandbox_;
  platform::Platform& platform_ = platform::Win32Platform();
  foundation::SettingsStore settings_{platform_};
  zn::test::FakeShellLauncher launcher_;
  // Tests may replace this before Open; the restart and typebind launches are checked against it.
  std::u16string programPath_ = u"C:\\windows\\zentrova.exe";
  std::vector<bool> classicMenus_;
  int versionChoices_ = 0;
};

class PrefsLayoutTest : public PrefsDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(PrefsLayoutTest, EveryPageFitsInBothLayouts) {
  for (bool classic : {true, false}) {
    SCOPED_TRACE(classic ? "classic" : "side menu");
    std::unique_ptr<TPrefDlg> dialog = Open(classic, GetParam());
    ui::UiDriver driver(*dialog);
    // Splitting is switched on in the values, the check box and the panel alike, so the split
    // controls are part of each page's layout check.
    dialog->Editor().Values().split.enabled = true;
    dialog->CbSplit.SetChecked(true);
    dialog->PnlSplit.SetVisible(true);
    // Each page is shown and the message queue pumped before the check, so the layout being
    // checked is that page's.
    for (int page = 0; page < kPageCount; ++page) {
      SCOPED_TRACE(page);
      dialog->ShowPage(static_cast<PrefsPage>(page));
      driver.Pump();
      zn::test::ExpectLaidOut(*dialog, driver, Wrapped);
    }
  }
}

// Each layout is checked at normal scale and at one-and-a-half scale.
INSTANTIATE_TEST_SUITE_P(Dpi, PrefsLayoutTest, ::testing::Values(96, 144));

TEST_F(PrefsDialogTest, TabsInClassicModeSideMenuOtherwise) {
  std::unique_ptr<TPrefDlg> classic = Open(true);
  ui::UiDriver classicDriver(*classic);
  classicDriver.Pump();
  EXPECT_EQ(classic->Caption(), u"Zentrova : Einstellungen");
  // Classic mode has no tool bar and no side menu, shows the tab strip and opens on the first
  // page.
  EXPECT_FALSE(classicDriver.IsVisible(u"PnlToolBar"));
  EXPECT_FALSE(classicDriver.IsVisible(u"PnlMenu"));
  EXPECT_TRUE(classic->Pages.TabsVisible());
  EXPECT_EQ(classic->ActivePage(), PrefsPage::Folders);

  std::unique_ptr<TPrefDlg> sideMenu = Open(false);
  ui::UiDriver driver(*sideMenu);
  driver.Pump();
  EXPECT_TRUE(driver.IsVisible(u"PnlToolBar"));
  EXPECT_EQ(driver.Caption(u"LblToolBar"), u"Zentrova - Einstellungen");
  EXPECT_FALSE(sideMenu->Pages.TabsVisible());
  // The arrows of the hidden tab strip, too wide for the narrower pages, do not lie over a page.
  HWND arrows = FindWindowExW(sideMenu->Pages.Handle(), nullptr, UPDOWN_CLASSW, nullptr);
  // A missing arrow control passes just as a hidden one does.
  EXPECT_TRUE(!arrows || !IsWindowVisible(arrows));
  EXPECT_EQ(driver.Caption(u"SmPage4"), u"Outlook");
  driver.Click(u"SmPage4");
  EXPECT_EQ(sideMenu->ActivePage(), PrefsPage::Outlook);
  // The tool bar's height is what the classic window lacks.
  EXPECT_EQ(driver.PlacedRect(u"BtnOk").top - classicDriver.PlacedRect(u"BtnOk").top,
            driver.PlacedRect(u"PnlToolBar").height);
  EXPECT_EQ(driver.Hint(u"BtnExport"), kExportHint);
}

TEST_F(PrefsDialogTest, ControlsComeFromTheRegistryAndOkStoresThem) {
  // Values written before Open must show in the controls: 734003200#2 appears as 700 with MB
  // selected, and priority 2 as the third list entry.
  settings_.WriteSettingString(keys::kBakFolder, u"C:\\Sicherung\\");
  settings_.WriteSettingInteger(keys::kMaxBackups, 7);
  settings_.WriteSettingString(keys::kBlockSize, u"734003200#2");
  settings_.WriteSettingInteger(keys::kPriority, 2);
  std::unique_ptr<TPrefDlg> dialog = Open(true);
  ui::UiDriver driver(*dialog);
  driver.Pump();
  EXPECT_EQ(driver.Caption(u"EdBakFolder"), u"C:\\Sicherung\\");
  dialog->ShowPage(PrefsPage::Backups);
  EXPECT_EQ(driver.Caption(u"SpMaxBackups"), u"7");
  dialog->ShowPage(PrefsPage::FileSize);
  EXPECT_TRUE(driver.IsChecked(u"CbSplit"));
  EXPECT_EQ(driver.Caption(u"EdSplitSize"), u"700");
  EXPECT_EQ(driver.SelectedText(u"CbSplitUnit"), u"MB");
  dialog->ShowPage(PrefsPage::Other);
  EXPECT_EQ(driver.SelectedIndex(u"CbPriority"), 2);
  dialog->ShowPage(PrefsPage::Notifications);
  EXPECT_TRUE(driver.IsChecked(u"CbDisableNotifications"));
  driver.Type(u"EdEmail", u"anna@example.org");
  dialog->ShowPage(PrefsPage::Outlook);
  // CbAutoCloseWarn depends on CbAutoClose and becomes enabled only once that box is checked.
  EXPECT_FALSE(driver.IsEnabled(u"CbAutoCloseWarn"));
  EXPECT_TRUE(driver.IsVisible(u"LnkLiveCopy"));  // no live-copy service here
  driver.SetChecked(u"CbAutoClose", true);
  EXPECT_TRUE(driver.IsEnabled(u"CbAutoCloseWarn"));
  dialog->ShowPage(PrefsPage::FileSize);
  // A preset fills both the edit and the unit box. OK then stores it as bytes and unit index: 4 ×
  // 1073741824 = 4294967296, with unit 3.
  driver.Select(u"CbPredefined", u"4 GB (FAT32 Maximum)");
  EXPECT_EQ(driver.Caption(u"EdSplitSize"), u"4");
  EXPECT_EQ(driver.SelectedText(u"CbSplitUnit"), u"GB");
  driver.Click(u"BtnOk");
  EXPECT_EQ(dialog->GetModalResult(), ui::ModalResult::Ok);
  EXPECT_EQ(settings_.ReadSettingString(keys::kBlockSize), u"4294967296#3");
  EXPECT_EQ(settings_.ReadSettingString(keys::kEmail), u"anna@example.org");
  EXPECT_TRUE(settings_.ReadSettingBool(keys::kAutoClose));
  EXPECT_EQ(settings_.ReadSettingInteger(keys::kMaxBackups), 7);
  // OK calls the version-choice port exactly once.
  EXPECT_EQ(versionChoices_, 1);
}

TEST_F(PrefsDialogTest, TooSmallSplitSizeKeepsTheDialogOnItsPage) {
  std::unique_ptr<TPrefDlg> dialog = Open(true);
  ui::UiDriver driver(*dialog);
  dialog->ShowPage(PrefsPage::FileSize);
  EXPECT_FALSE(driver.IsVisible(u"PnlSplit"));
  driver.SetChecked(u"CbSplit", true);
  EXPECT_TRUE(driver.IsVisible(u"PnlSplit"));
  driver.Type(u"EdSplitSize", u"0,9");
  driver.Select(u"CbSplitUnit", u"MB");
  // The check runs while another page is shown. On failure the dialog switches back to the
  // file-size page and focuses the size edit.
  dialog->ShowPage(PrefsPage::Folders);  // the check comes back to its page
  ui::DialogAnswers answers;
  // The message box is answered with OK in advance; the dialog stays open and no block size is
  // stored.
  answers.MessageBox(IDOK);
  driver.Click(u"BtnOk");
  driver.Pump();
  ASSERT_EQ(answers.Seen().size(), 1u);
  EXPECT_EQ(answers.Seen()[0].text, kSplitTooSmall);
  EXPECT_EQ(dialog->ActivePage(), PrefsPage::FileSize);
  EXPECT_EQ(driver.FocusedName(), u"EdSplitSize");
  EXPECT_NE(dialog->GetModalResult(), ui::ModalResult::Ok);
  EXPECT_FALSE(settings_.SettingExists(keys::kBlockSize));
}

TEST_F(PrefsDialogTest, NumberFieldsKeepDigitsOnly) {
  std::unique_ptr<TPrefDlg> dialog = Open(true);
  ui::UiDriver driver(*dialog);
  dialog->ShowPage(PrefsPage::FileSize);
  driver.SetChecked(u"CbSplit", true);
  // Non-digits are dropped and only one separator is kept, so "4a,7,x" becomes "4,7". The spin
  // field keeps digits only.
  driver.Type(u"EdSplitSize", u"4a,7,x");
  EXPECT_EQ(driver.Caption(u"EdSplitSize"), u"4,7");
  dialog->ShowPage(PrefsPage::Backups);
  driver.Type(u"SpMaxBackups", u"1x2");
  EXPECT_EQ(driver.Caption(u"SpMaxBackups"), u"12");
}

TEST_F(PrefsDialogTest, MenuChoiceIsStoredAtOnceAndShowsTheSideMenu) {
  std::unique_ptr<TPrefDlg> dialog = Open(true);
  ui::UiDriver driver(*dialog);
  dialog->ShowPage(PrefsPage::Surface);
  // Choosing the side menu writes Layout 1 at once, not on OK. It reports the change once through
  // setClassicMenu with false and relays the window in place, on the same page.
  driver.Click(u"RbSideMenu");
  driver.Pump();
  EXPECT_EQ(settings_.ReadSettingInteger(keys::kLayout), 1);
  EXPECT_EQ(classicMenus_, std::vector<bool>{false});
  EXPECT_TRUE(driver.IsVisible(u"PnlToolBar"));
  EXPECT_EQ(dialog->ActivePage(), PrefsPage::Surface);
  // OK after a layout change asks for a restart and launches the program path once.
  driver.Click(u"BtnOk");
  EXPECT_TRUE(dialog->RestartRequested());
  ASSERT_EQ(launcher_.launches.size(), 1u);
  EXPECT_EQ(launcher_.launches[0].file, programPath_);
}

TEST_F(PrefsDialogTest, FileTypeBoxStartsTypebind) {
  zn::test::TempFolder folder;
  // typebind.exe is looked up next to the program's own path, so both live in the temp folder.
  programPath_ = folder / u"zentrova.exe";
  folder.Write(u"typebind.exe", "MZ");
  std::unique_ptr<TPrefDlg> dialog = Open(true);
  ui::UiDriver driver(*dialog);
  dialog->ShowPage(PrefsPage::Other);
  EXPECT_FALSE(driver.IsChecked(u"CbFileType"));
  driver.SetChecked(u"CbFileType", true);
  ui::DialogAnswers answers;
  answers.MessageBox(IDOK);
  // A notice box comes before the launch; only the end of the launch parameters is checked.
  driver.Click(u"BtnOk");
  ASSERT_EQ(answers.Seen().size(), 1u);
  EXPECT_EQ(answers.Seen()[0].caption, u"Hinweis");
  ASSERT_EQ(launcher_.launches.size(), 1u);
  EXPECT_EQ(launcher_.launches[0].file, folder / u"typebind.exe");
  EXPECT_TRUE(launcher_.launches[0].parameters.ends_with(u"\"0\" \"1\""));
}

TEST_F(PrefsDialogTest, ExportAndImportThroughTheFileDialogs) {
  zn::test::TempFolder folder;
  settings_.WriteSettingString(keys::kProxyPasswort, u"DPAPI:0102");
  std::unique_ptr<TPrefDlg> dialog = Open(true);
  ui::UiDriver driver(*dialog);
  dialog->ShowPage(PrefsPage::Notifications);
  driver.Type(u"EdEmail", u"anna@example.org");
  ui::DialogAnswers answers;
  // The file dialog is answered with a name without an extension. The export adds ".prefs", leaves
  // out the proxy and layout entries and stores nothing.
  answers.FileDialog(folder / u"meine");
  driver.Click(u"BtnExport");
  const std::string exported = folder.Read(u"meine.prefs");
  EXPECT_NE(exported.find("Email=anna@example.org"), std::string::npos) << exported;
  EXPECT_EQ(exported.find("Proxy"), std::string::npos);
  EXPECT_EQ(exported.find("Layout"), std::string::npos);
  EXPECT_FALSE(settings_.SettingExists(keys::kEmail));  // an export stores nothing

  driver.Type(u"EdEmail", u"andere@example.org");
  // The import overwrites the unsaved edit with the file's value. Any problems the answer script
  // recorded are reported as failures.
  answers.FileDialog(folder / u"meine.prefs");
  driver.Click(u"BtnImport");
  EXPECT_EQ(driver.Caption(u"EdEmail"), u"anna@example.org");
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace zn::app::prefs
