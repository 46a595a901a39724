// The update check's window under Wine: its layout at 96 and 144 DPI, the proxy fields enabled
// with their box, the check starting by itself in automatic mode and waiting for "&Start" in
// manual mode.
#include <gtest/gtest.h>

#include "../LayoutChecks.h"
#include "app/THTTPDlg.h"
#include "foundation/SettingKeys.h"
#include "outlook/Win32Fixtures.h"
#include "platform/win32/Win32Platform.h"
#include "support/FakeHttpClient.h"
#include "support/RegistrySandbox.h"
#include "support/ScriptedPrompter.h"
#include "ui/driver/UiDriver.h"

namespace zn::app {
namespace {

// Parameterised over DPI so FitsItsTexts runs at 96 and 144; the TEST_F cases use the same fixture
// at 96.
class UpdateDialogTest : public ::testing::TestWithParam<int> {
 protected:
  // With automatic set, the dialog starts the check by itself once shown; it gets the same ports
  // that StartUpdateCheck takes.
  std::unique_ptr<THTTPDlg> Open(bool automatic, int dpi = 96) {
    auto dialog =
        std::make_unique<THTTPDlg>(nullptr,
                                   update::UpdateCheckPorts{settings_, dpapi_,
                                                            prompter_, http_, [this] { ++opened_; }},
                                   automatic, dpi);
    dialog->Show();
    return dialog;
  }

  // Declared first, because dpapi_ is built from the sandbox and members are initialised in
  // declaration order.
  zn::test::RegistrySandbox sandbox_;
  zn::test::SandboxedDpapi dpapi_{sandbox_};
  foundation::SettingsStore settings_{platform::Win32Platform()};
  zn::test::ScriptedPrompter prompter_;
  zn::test::FakeHttpClient http_;
  int opened_ = 0;
};

TEST_P(UpdateDialogTest, FitsItsTexts) {
  std::unique_ptr<THTTPDlg> dialog = Open(false, GetParam());
  ui::UiDriver driver(*dialog);
  driver.Pump();
  zn::test::ExpectLaidOut(*dialog, driver, [](const ui::Control&) { return false; });
}

INSTANTIATE_TEST_SUITE_P(Dpi, UpdateDialogTest, ::testing::Values(96, 144));

TEST_F(UpdateDialogTest, ProxyFieldsFollowTheirBox) {
  std::unique_ptr<THTTPDlg> dialog = Open(false);
  ui::UiDriver driver(*dialog);
  driver.Pump();
  EXPECT_EQ(dialog->Caption(), u"Zentrova : Online nach Update suchen");
  // With nothing stored, the port field shows 80 and the box starts unchecked, which leaves every
  // proxy label and edit disabled.
  EXPECT_EQ(driver.Caption(u"EdPort"), u"80");
  EXPECT_FALSE(driver.IsChecked(u"CbProxy"));
  for (const char16_t* name : {u"LblServer", u"EdServer", u"LblPort", u"EdPort", u"LblUser", u"EdUser",
                               u"LblPassword", u"EdPassword"})
    EXPECT_FALSE(driver.IsEnabled(name)) << ui::UiDriver::Utf8(name);
  // Checking the box enables all eight labels and edits together.
  driver.SetChecked(u"CbProxy", true);
  for (const char16_t* name : {u"LblServer", u"EdServer", u"LblPort", u"EdPort", u"LblUser", u"EdUser",
                               u"LblPassword", u"EdPassword"})
    EXPECT_TRUE(driver.IsEnabled(name)) << ui::UiDriver::Utf8(name);
  EXPECT_TRUE(dialog->EdPassword.IsPassword());
}

TEST_F(UpdateDialogTest, AutomaticModeChecksWithoutAClick) {
  http_.response = zn::test::Answered("1145\r\n11.20.205 (Build 1145) vom 09.04.2024\r\n");
  std::unique_ptr<THTTPDlg> dialog = Open(true);
  ui::UiDriver driver(*dialog);
  // No click is made: the request appears because automatic mode started the check, and the
  // further Pump lets the results reach the memo.
  ASSERT_TRUE(driver.WaitUntil([&] { return !http_.requests.empty(); }));
  driver.Pump();
  EXPECT_EQ(dialog->MemoLog.Lines(),
            (std::vector<std::u16string>{
                u"Versionsinformationen werden abgerufen...",
                u"Version der installierten Software: 11.20.205 (Build 1145) vom 09.04.2024",
                u"Version auf dem Webserver          : 11.20.205 (Build 1145) vom 09.04.2024",
                u"Kein Update vorhanden. Ihre Software ist auf dem aktuellen Stand!"}));
  EXPECT_FALSE(driver.IsEnabled(u"BtnStart"));
  // Once the check has finished, the cancel button turns into an enabled close button while start
  // is disabled.
  EXPECT_EQ(driver.Caption(u"BtnCancel"), u"&Schließen");
  EXPECT_TRUE(driver.IsEnabled(u"BtnCancel"));
}

TEST_F(UpdateDialogTest, ManualModeWaitsForStart) {
  http_.response = zn::test::Answered("1146\n11.21\n");
  prompter_.Answer(platform::kIdYes);
  std::unique_ptr<THTTPDlg> dialog = Open(false);
  ui::UiDriver driver(*dialog);
  driver.Pump();
  // Manual mode sends nothing before BtnStart is clicked, and the cancel button still reads
  // "&Abbrechen".
  EXPECT_TRUE(http_.requests.empty());
  EXPECT_EQ(driver.Caption(u"BtnCancel"), u"&Abbrechen");
  driver.Click(u"BtnStart");
  driver.Pump();
  ASSERT_EQ(http_.requests.size(), 1u);
  EXPECT_EQ(dialog->MemoLog.Lines().back(), u"NEUE VERSION IST VERFÜGBAR.");
  // The scripted Yes to the newer build makes the dialog call the open callback once.
  EXPECT_EQ(opened_, 1);
}

TEST_F(UpdateDialogTest, StoredProxyFillsTheFields) {
  // The values are stored protected through the sandboxed DPAPI; the dialog must decrypt them to
  // fill every field, the password included.
  update::ApplyProxyFields({true, u"proxy.lan", u"3128", u"anna", u"Geheim"}, settings_,
                           dpapi_);
  EXPECT_TRUE(settings_.ReadSettingString(foundation::keys::kProxyPasswort).starts_with(u"DPAPI:"));
  std::unique_ptr<THTTPDlg> dialog = Open(false);
  ui::UiDriver driver(*dialog);
  driver.Pump();
  EXPECT_TRUE(driver.IsChecked(u"CbProxy"));
  EXPECT_EQ(driver.Caption(u"EdServer"), u"proxy.lan");
  EXPECT_EQ(driver.Caption(u"EdPort"), u"3128");
  EXPECT_EQ(driver.Caption(u"EdUser"), u"anna");
  EXPECT_EQ(dialog->EdPassword.Text(), u"Geheim");
}

}  // namespace
}  // namespace zn::app
