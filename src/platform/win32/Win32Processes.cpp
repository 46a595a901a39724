/*
 * Starts a command line as a new process in its own console and can block until that process
 * exits.
 */
#include "platform/win32/Win32Processes.h"

#include <windows.h>

#include "platform/win32/Wide.h"

namespace zn::platform {

int Win32Processes::Run(const std::u16string& commandLine, int showWindow, bool wait, uint32_t* processId) {
  // CreateProcessW may write into the command-line buffer, so it gets this mutable copy.
  std::wstring line = Wide(commandLine);
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = static_cast<WORD>(showWindow);
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS,
                      nullptr, nullptr, &si, &pi)) {
    return -1;
  }
  CloseHandle(pi.hThread);
  if (processId) *processId = pi.dwProcessId;
  // Returns -1 when the process cannot start, 0 when not waiting, and otherwise the exit code cast
  // to int.
  int result = 0;
  if (wait) {
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    result = static_cast<int>(code);
  }
  CloseHandle(pi.hProcess);
  return result;
}

}  // namespace zn::platform
