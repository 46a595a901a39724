// setup.exe: the installer as SETUP.EXE, the uninstaller under any other name.

#include <cwchar>
#include <string>
#include <vector>

#include "platform/win32/Win32Libraries.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32RestartDeletion.h"
#include "platform/win32/Win32ShellLauncher.h"
#include "platform/win32/Win32Shutdown.h"
#include "setup/SetupStart.h"
#include "setup/program/InstallWizard.h"
#include "setup/program/UninstallWindow.h"
#include "ui/MessageLoop.h"
#include "ui/UiSession.h"

namespace {

int Run(zn::ui::Form& window) {
  // Closing the window ends the message loop, and the loop's result becomes wmain's exit code.
  window.SetQuitOnClose(true);
  window.Show();
  return zn::ui::RunMessageLoop();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  zn::ui::UiSession session;
  zn::platform::Platform& platform = zn::platform::Win32Platform();
  zn::platform::Win32Libraries libraries;
  zn::platform::Win32RestartDeletion restart;
  zn::platform::Win32ShellLauncher launcher;
  zn::platform::Win32Shutdown shutdown;
  // The ports refer to these locals, so the locals must stay alive until the wizard or window
  // below has finished running.
  zn::setup::SetupPorts ports{platform, libraries, restart, launcher, shutdown};

  std::vector<std::u16string> arguments;
  // Each wide argument is copied unit by unit into a u16string; wchar_t is 16 bits on Windows, so
  // the UTF-16 units stay as they are.
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i], argv[i] + std::wcslen(argv[i]));
  std::u16string program = platform.system.ProgramPath();
  // The program's own file name decides its role: the installer name starts the wizard, and any
  // other name starts the uninstaller.
  if (zn::setup::IsInstallerName(program)) {
    auto script = zn::setup::StartInstaller(platform, program);
    // Without a script no wizard is shown, and setup exits with 0.
    if (!script) return 0;
    zn::setup::InstallWizard wizard(ports, std::move(*script), program);
    return Run(wizard);
  }
  std::u16string infoPath = zn::setup::UninstallInfoPathFrom(arguments, program);
  zn::setup::UninstallWindow window(ports, zn::setup::ReadUninstallInfo(platform, infoPath), infoPath,
                                    program);
  return Run(window);
}
