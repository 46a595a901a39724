// setup_capture.exe DIR [DPI]: PNG pictures of the installer's pages and of the uninstaller's
// window, over the test script of the setup tests, for review and for the documentation.

#include <windows.h>

#include <string>

#include "../app/CaptureProgram.h"
#include "SetupProgramFixture.h"
#include "setup/InstallScript.h"
#include "setup/Messages.h"
#include "setup/WizardRules.h"
#include "setup/program/InstallWizard.h"
#include "setup/program/UninstallWindow.h"
#include "ui/Capture.h"
#include "ui/driver/UiDriver.h"

namespace zn::setup {
namespace {

// Indexed directly by the wizard's page number in CaptureAll, so the order here must follow the
// page constants from kPageWelcome to kPageFinished.
constexpr const char16_t* kPageNames[] = {u"setup-welcome",    u"setup-licence",      u"setup-target",
                                          u"setup-options",    u"setup-programgroup", u"setup-ready",
                                          u"setup-installing", u"setup-finished"};

// Saves the form as folder\name.png and returns whether the picture was written.
bool Shot(ui::Form& form, const std::u16string& folder, const std::u16string& name) {
  // Pumping first lets the form take in changes made just before, such as a page switch or new
  // captions, so the picture shows them.
  ui::UiDriver(form).Pump();
  return ui::SaveFormPicture(form, folder + u"\\" + name + u".png");
}

bool CaptureAll(const std::u16string& folder, int dpi) {
  zn::test::SetupProgramFixture fixture(false);
  auto script = fixture.Script();
  // Without a script nothing is captured and the run reports failure.
  if (!script) return false;
  bool ok = true;
  InstallWizard wizard(fixture.Ports(), *script, fixture.SetupProgram(), dpi);
  wizard.Show();
  for (int page = kPageWelcome; page <= kPageFinished; ++page) {
    wizard.ShowPage(page);
    // The installing and finished pages get fixed example states, half-way progress and both boxes
    // ticked, so their pictures show these controls in use.
    if (page == kPageInstalling) {
      wizard.PrgInstall.SetPosition(50);
      wizard.LblAction.SetCaption(kLabelRegistry);
    }
    if (page == kPageFinished) {
      wizard.ChkReadme.SetChecked(true);
      wizard.ChkStart.SetChecked(true);
    }
    // One failed picture does not stop the others, but the result turns false.
    ok &= Shot(wizard, folder, kPageNames[page]);
  }
  UninstallInfo info;
  info.applicationName = script->applicationName;
  UninstallWindow window(fixture.Ports(), info, u"", u"", dpi);
  window.Show();
  ok &= Shot(window, folder, u"uninstall");
  // The second picture shows the window as during a run: progress panel, the first two marks, the
  // third step in bold and both buttons disabled.
  window.PnlProgress.SetVisible(true);
  for (int step = 0; step < 2; ++step) window.LblMarks[step].SetVisible(true);
  window.LblSteps[2].SetFont({.bold = true});
  window.BtnUninstall.SetEnabled(false);
  window.BtnCancel.SetEnabled(false);
  ok &= Shot(window, folder, u"uninstall-running");
  return ok;
}

}  // namespace
}  // namespace zn::setup

int wmain(int argc, wchar_t** argv) {
  return zn::test::RunCapture(argc, argv, zn::setup::CaptureAll);
}
