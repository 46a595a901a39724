/*
 * Asks Windows to shut down or restart the machine. It first enables the shutdown privilege in the
 * process token, which ExitWindowsEx needs.
 */
#include "platform/win32/Win32Shutdown.h"

#include <windows.h>

#include "platform/win32/SystemErrorText.h"

namespace zn::platform {
namespace {

// Failures to open the token or look up the privilege are silent; the later ExitWindowsEx call
// then fails on its own.
void SetShutdownPrivilege(bool enabled) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return;
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = enabled ? SE_PRIVILEGE_ENABLED : 0;
  if (LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid))
    AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
  CloseHandle(token);
}

}  // namespace

bool Win32Shutdown::ShutDownForced(std::u16string& error) {
  SetShutdownPrivilege(true);
  // EWX_FORCE ends applications without letting them object.
  if (ExitWindowsEx(EWX_SHUTDOWN | EWX_FORCE, SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_FLAG_PLANNED))
    return true;
  error = SystemErrorText(GetLastError());
  return false;
}

bool Win32Shutdown::Restart() {
  SetShutdownPrivilege(true);
  // ExitWindowsEx only starts the restart, so true means the request was accepted. The privilege
  // is dropped again afterwards.
  bool requested = ExitWindowsEx(EWX_REBOOT, SHTDN_REASON_MAJOR_APPLICATION | SHTDN_REASON_FLAG_PLANNED) != 0;
  SetShutdownPrivilege(false);
  return requested;
}

}  // namespace zn::platform
