// zentrova.exe: the main program.

#include <cwchar>
#include <string>
#include <vector>

#include "app/MainProgram.h"
#include "platform/win32/Win32HttpClient.h"
#include "platform/win32/Win32KeepAwake.h"
#include "platform/win32/Win32MailClient.h"
#include "platform/win32/Win32NamedPipes.h"
#include "platform/win32/Win32OutlookAutomation.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Printer.h"
#include "platform/win32/Win32ShellLauncher.h"
#include "platform/win32/Win32Shutdown.h"
#include "platform/win32/Win32TrayNotifier.h"
#include "ui/MessageLoop.h"
#include "ui/UiSession.h"

int wmain(int argc, wchar_t** argv) {
  // The UI session is created first and therefore destroyed last, around every window and service
  // below.
  zn::ui::UiSession session;
  zn::platform::Platform& platform = zn::platform::Win32Platform();
  // These services are locals declared before program, so they outlive it, because C++ destroys
  // locals in reverse order of declaration.
  zn::platform::Win32ShellLauncher launcher;
  zn::platform::Win32MailClient mail;
  zn::platform::Win32TrayNotifier notifier;
  zn::platform::Win32Shutdown shutdown;
  zn::platform::Win32NamedPipes pipes;
  zn::platform::Win32Printer printer;
  zn::platform::Win32KeepAwake keepAwake;
  zn::platform::Win32OutlookAutomation outlookAutomation;
  zn::platform::Win32HttpClient http;

  std::vector<std::u16string> arguments;
  // Each argument after the program path is copied code unit by code unit from wchar_t to
  // char16_t, both 16-bit on Windows.
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i], argv[i] + std::wcslen(argv[i]));
  zn::app::MainProgram program(
      {platform, launcher, mail, notifier, shutdown, pipes, printer, keepAwake, http, &outlookAutomation},
      std::move(arguments), platform.files.CurrentFolder());
  // When Start returns false, the process ends with 0 without showing the window.
  if (!program.Start()) return 0;
  program.Window().Show();
  // The message loop's result becomes the process exit code.
  return zn::ui::RunMessageLoop();
}
