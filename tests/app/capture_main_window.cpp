// main_window_capture.exe DIR [DPI]: PNG pictures of the main window in both layouts and of its dialogs,
// for the documentation. The program runs over the in-memory platform, so the prefix's settings
// do not change what is shown.

#include <windows.h>

#include <cwchar>
#include <string>

#include "CaptureProgram.h"
#include "ProgramStandIns.h"
#include "app/MainProgram.h"
#include "app/TPasswortEncryptDlg.h"
#include "app/prefs/TPrefDlg.h"
#include "foundation/SettingKeys.h"
#include "platform/win32/Win32VersionResources.h"
#include "support/FakePlatform.h"
#include "ui/Capture.h"
#include "ui/UiSession.h"
#include "ui/driver/DialogAnswers.h"
#include "ui/driver/UiDriver.h"

namespace zn::app {
namespace {

// Pumps the form's messages so it is fully drawn, then writes folder\name.png and returns whether
// the save succeeded.
bool Save(ui::Form& form, const std::u16string& folder, const std::u16string& name) {
  ui::UiDriver(form).Pump();
  return ui::SaveFormPicture(form, folder + u"\\" + name + u".png");
}

class Capture {
 public:
  Capture(std::u16string folder, int dpi) : folder_(std::move(folder)), dpi_(dpi) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    // The fake system reports the real executable's path. Copying each wchar_t into a char16_t is
    // exact because wchar_t is 16 bits on Windows.
    fake_.system.programPath = std::u16string(path, path + wcslen(path));
    // Written in the constructor, before Layout creates any program.
    settings_.WriteSettingBool(foundation::keys::kNoFlicker, true);
  }

  // Classic writes the "Windows" style before the program is constructed. In that branch && stops
  // at the first failure, so a failed main picture skips the dialogs and preferences. The
  // side-menu branch keeps going with &=, opens the side menu for one picture, and closes it with
  // Escape before Preferences opens it again.
  bool Layout(bool classic) {
    if (classic) settings_.WriteSettingString(foundation::keys::kStyle, u"Windows");
    MainProgram program(standIns_.Ports(platform_), {}, u"C:\\", dpi_);
    // If Start fails, no picture of this layout is taken.
    if (!program.Start()) return false;
    program.Window().Show();
    ui::UiDriver driver(program.Window());
    if (classic)
      return Save(program.Window(), folder_, u"main-classic") && Dialogs(program, driver) &&
             Preferences(driver, u"prefs-classic", u"MnuPrefs");
    bool ok = Save(program.Window(), folder_, u"main-sidemenu");
    driver.Click(u"BtnSideMenu");
    ok &= Save(program.Window(), folder_, u"main-sidemenu-open");
    driver.PressKeys(u"Escape");
    return ok && Preferences(driver, u"prefs-sidemenu", u"");
  }

 private:
  // Each DialogAnswers handler is registered by form name before the action that opens that form.
  // It runs when the form appears, saves it and closes it. The result is false if any save failed
  // or if any handler was never used (Pending() not 0), for example when a menu did not open its
  // dialog.
  bool Dialogs(MainProgram& program, ui::UiDriver& driver) {
    bool ok = true;
    ui::DialogAnswers answers;
    // The maintenance tools of the menu "Extras".
    struct Tool {
      const char16_t* form;
      const char16_t* menu;
      const char16_t* picture;
    };
    const Tool tools[] = {{u"TOutlookResetDlg", u"MnuReset", u"tool-reset"},
                          {u"TOLevelRemove1Dlg", u"MnuLevel1", u"tool-extensions"},
                          {u"TOForcePSTPathDlg", u"MnuPstPath", u"tool-default-folder"},
                          {u"TOAddressbookResetDlg", u"MnuAddressBook", u"tool-address-book"},
                          {u"TAccountDlg", u"MnuAccounts", u"tool-accounts"}};
    for (const Tool& tool : tools) {
      answers.Form(tool.form, [&](ui::UiDriver& dialog) {
        ok &= Save(dialog.GetForm(), folder_, tool.picture);
        dialog.GetForm().Close();
      });
      // Choosing the menu opens the tool's dialog, which the handler registered just above saves
      // and closes.
      driver.ChooseMenu(tool.menu);
    }
    // The update check after "&Start", the server answering with this build.
    standIns_.http.response = test::Answered("1145\r\n11.20.205 (Build 1145) vom 09.04.2024\r\n");
    answers.Form(u"THTTPDlg", [&](ui::UiDriver& update) {
      update.Click(u"BtnStart");
      ok &= Save(update.GetForm(), folder_, u"update-check");
      update.Click(u"BtnCancel");
    });
    driver.ChooseMenu(u"MnuUpdate");
    // The About, hint and password handlers are all registered before anything opens. About opens
    // from the menu, the hint through ShowInformation, and the prompt through a direct ShowModal,
    // and each handler is used up when its form appears.
    answers.Form(u"TAboutDlg", [&](ui::UiDriver& about) {
      ok &= Save(about.GetForm(), folder_, u"about");
      about.Click(u"BtnOK");
    });
    answers.Form(u"THinweisDlg", [&](ui::UiDriver& hint) {
      ok &= Save(hint.GetForm(), folder_, u"hint");
      hint.Click(u"BtnOK");
    });
    answers.Form(u"TPasswortEncryptDlg", [&](ui::UiDriver& prompt) {
      // Text is typed into the password field so the picture shows a filled prompt.
      prompt.Type(u"PasswortEdit", u"geheim");
      ok &= Save(prompt.GetForm(), folder_, u"password-prompt");
      prompt.Click(u"BtnCancel");
    });
    driver.ChooseMenu(u"MnuAbout");
    program.ShowInformation(
        u"again_capture",
        u"Die Sicherung wurde erfolgreich getestet. Bewahren Sie das Backup an einem sicheren Ort "
        u"auf, am besten auf einem externen Laufwerk.");
    TPasswortEncryptDlg prompt(&program.Window());
    prompt.ShowModal();
    return ok && answers.Pending() == 0;
  }

  // The preferences on their folder page and on the page of the surface, opened from the menu or
  // the side menu, then cancelled.
  bool Preferences(ui::UiDriver& driver, const std::u16string& picture, const char16_t* menu) {
    bool ok = true;
    ui::DialogAnswers answers;
    answers.Form(u"TPrefDlg", [&](ui::UiDriver& prefs) {
      ok &= Save(prefs.GetForm(), folder_, picture);
      static_cast<prefs::TPrefDlg&>(prefs.GetForm()).ShowPage(prefs::PrefsPage::Surface);
      ok &= Save(prefs.GetForm(), folder_, picture + u"-surface");
      prefs.Click(u"BtnCancel");
    });
    if (*menu) {
      driver.ChooseMenu(menu);
    } else {
      driver.Click(u"BtnSideMenu");
      driver.Click(u"SmPrefs");
    }
    return ok && answers.Pending() == 0;
  }

  std::u16string folder_;
  int dpi_;
  test::FakePlatform fake_;
  platform::Win32VersionResources versions_;
  // Uses the fake platform but with the real Win32 version resources. It is declared after fake_
  // and versions_, so both are constructed before this initializer reads them.
  platform::Platform platform_ = platform::Overridden(fake_.platform, {.versions = &versions_});
  // Reads and writes settings on the same fake platform the program is given, so values written
  // here are the ones the program sees.
  foundation::SettingsStore settings_{fake_.platform};
  test::ProgramStandIns standIns_;
};

}  // namespace
}  // namespace zn::app

int wmain(int argc, wchar_t** argv) {
  return zn::test::RunCapture(argc, argv, [](const std::u16string& folder, int dpi) {
    // The side-menu layout runs first. Thanks to &=, the classic layout still runs when the first
    // one fails.
    bool ok = zn::app::Capture(folder, dpi).Layout(false);
    ok &= zn::app::Capture(folder, dpi).Layout(true);
    return ok;
  });
}
