// The maintenance tools' dialogs under Wine: each at 96 and 144 DPI with its captions fitting and
// nothing covering anything else; the reset's button follows its boxes; the accounts dialog reads
// the only profile at once and hides the passwords without the personal password.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../LayoutChecks.h"
#include "app/tools/PersonalPassword.h"
#include "app/tools/TAccountDlg.h"
#include "app/tools/TOAddressbookResetDlg.h"
#include "app/tools/TOForcePSTPathDlg.h"
#include "app/tools/TOLevelRemove1Dlg.h"
#include "app/tools/TOutlookResetDlg.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "platform/win32/Win32Platform.h"
#include "support/RegistrySandbox.h"
#include "ui/driver/DialogAnswers.h"
#include "ui/driver/UiDriver.h"

namespace zn::app::tools {
namespace {

constexpr char16_t kProfiles[] = u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Outlook";

ToolContext Context() {
  return {platform::Win32Platform(), u"16"};
}

// The explanations wrap within their fixed frames.
bool Explanation(const ui::Control&) {
  return false;
}

class ToolLayoutTest : public ::testing::TestWithParam<int> {
 protected:
  zn::test::RegistrySandbox sandbox_;
};

TEST_P(ToolLayoutTest, EachDialogFitsItsTexts) {
  foundation::SettingsStore(platform::Win32Platform()).WriteSettingBool(foundation::keys::kSaveAccPwd, true);
  std::vector<std::function<std::unique_ptr<ui::Form>()>> dialogs = {
      [&] {
        return std::make_unique<TOutlookResetDlg>(
            nullptr, Context(), [] {}, GetParam());
      },
      [&] {
        return std::make_unique<TOLevelRemove1Dlg>(
            nullptr, Context(), [] {}, GetParam());
      },
      [&] {
        return std::make_unique<TOForcePSTPathDlg>(
            nullptr, Context(), [] {}, GetParam());
      },
      [&] {
        return std::make_unique<TOAddressbookResetDlg>(
            nullptr, Context(), [] {}, GetParam());
      },
      // At 144 DPI its 910 design pixels are wider than the test screen: it takes the screen's width.
      [&] {
        return std::make_unique<TAccountDlg>(
            nullptr, Context(), [] {}, GetParam());
      },
  };
  for (const auto& make : dialogs) {
    std::unique_ptr<ui::Form> dialog = make();
    SCOPED_TRACE(ui::UiDriver::Utf8(dialog->Name()));
    dialog->Show();
    ui::UiDriver driver(*dialog);
    driver.Pump();
    zn::test::ExpectLaidOut(*dialog, driver, Explanation);
    RECT window, screen;
    GetWindowRect(dialog->Handle(), &window);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    EXPECT_TRUE(window.left >= screen.left && window.top >= screen.top && window.right <= screen.right &&
                window.bottom <= screen.bottom)
        << "the dialog is larger than the screen";
  }
}

INSTANTIATE_TEST_SUITE_P(Dpi, ToolLayoutTest, ::testing::Values(96, 144));

TEST(OutlookResetDialog, TheResetButtonFollowsTheBoxes) {
  zn::test::RegistrySandbox sandbox;
  TOutlookResetDlg dialog(nullptr, Context(), [] {});
  dialog.Show();
  ui::UiDriver driver(dialog);
  EXPECT_TRUE(driver.IsChecked(u"chkTrashcan"));
  EXPECT_FALSE(driver.IsEnabled(u"btnOk"));
  driver.Click(u"chkRegistryOptions");
  EXPECT_TRUE(driver.IsEnabled(u"btnOk"));
  driver.Click(u"chkOutlookData");
  driver.Click(u"chkRegistryOptions");
  EXPECT_TRUE(driver.IsEnabled(u"btnOk"));
  driver.Click(u"chkOutlookData");
  EXPECT_FALSE(driver.IsEnabled(u"btnOk"));
  driver.Click(u"chkTrashcan");
  EXPECT_FALSE(driver.IsEnabled(u"btnOk")) << "the recycle bin alone deletes nothing";
}

// A wrong personal password: its message, and the password column shows "########".
TEST(AccountsDialog, TheOnlyProfileIsReadAtOnceAndAWrongPasswordHidesThePasswords) {
  zn::test::RegistrySandbox sandbox;
  platform::Platform& platform = platform::Win32Platform();
  foundation::SettingsStore(platform).WriteSettingBool(foundation::keys::kSaveAccPwd, true);
  ASSERT_TRUE(PersonalPassword(platform).Store(u"Geheim"));
  auto account = platform.registry.CreateKey(
      platform::RegRoot::CurrentUser,
      std::u16string(kProfiles) + u"\\9375CFF0413111d3B88A00104B2A6676\\00000001", platform::kKeyAllAccess);
  ASSERT_TRUE(account);
  account->WriteValue(u"Account Name", platform::RegString(u"anna@example.de"));
  account->WriteValue(u"IMAP Server", platform::RegString(u"imap.example.de"));
  account->WriteValue(u"IMAP User", platform::RegString(u"anna"));
  ui::DialogAnswers answers;
  answers.Form(u"TPasswortEncryptDlg", [](ui::UiDriver& prompt) {
    EXPECT_EQ(prompt.GetForm().Caption(), u"Passwort eingeben");
    prompt.Type(u"PasswortEdit", u"geheim");
    prompt.Click(u"BtnOK");
  });
  answers.MessageBox(IDOK);
  TAccountDlg dialog(nullptr, Context(), [] {});
  dialog.Show();
  ui::UiDriver driver(dialog);
  ASSERT_TRUE(driver.WaitUntil([&] { return dialog.LvAccounts.RowCount() == 1; }));
  EXPECT_EQ(driver.SelectedIndex(u"CmbProfile"), 0);
  EXPECT_EQ(dialog.LvAccounts.CellText(0, 3), u"imap.example.de");
  EXPECT_EQ(dialog.LvAccounts.CellText(0, 6), u"########");
  EXPECT_TRUE(driver.IsEnabled(u"btnSave"));
  ASSERT_EQ(answers.Seen().size(), 2u);
  EXPECT_EQ(answers.Seen()[1].text, u"Das angegebene Passwort ist nicht korrekt!");
}

}  // namespace
}  // namespace zn::app::tools
