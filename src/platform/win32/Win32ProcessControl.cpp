/*
 * Wraps Win32 process and top-level window control: a Toolhelp snapshot of running processes,
 * termination, finding windows by class, sending WM_CLOSE, and waiting for a process to end while
 * window messages keep being dispatched. WindowId values are HWNDs carried as an opaque type.
 * WindowProcessId links a window to the process id that the other calls take.
 */
#include "platform/win32/Win32ProcessControl.h"

#include <windows.h>

#include <tlhelp32.h>

#include "platform/win32/MessageWait.h"
#include "platform/win32/Wide.h"

namespace zn::platform {

namespace {

HWND Hwnd(WindowId window) {
  return reinterpret_cast<HWND>(window);
}

}  // namespace

std::vector<RunningProcess> Win32ProcessControl::Snapshot() {
  std::vector<RunningProcess> list;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return list;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    // Each entry keeps the process id and the executable file name.
    list.push_back({entry.th32ProcessID, Narrow16(entry.szExeFile)});
  }
  CloseHandle(snapshot);
  return list;
}

bool Win32ProcessControl::Terminate(uint32_t processId) {
  HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, processId);
  if (!process) return false;
  // The ended process gets exit code 0.
  BOOL ok = TerminateProcess(process, 0);
  CloseHandle(process);
  return ok != FALSE;
}

WindowId Win32ProcessControl::FindWindowOfClass(std::u16string_view className) {
  return reinterpret_cast<WindowId>(FindWindowW(Wide(className).c_str(), nullptr));
}

bool Win32ProcessControl::WindowExists(WindowId window) {
  // A null id is rejected without asking Windows.
  return window && IsWindow(Hwnd(window));
}

uint32_t Win32ProcessControl::WindowProcessId(WindowId window) {
  DWORD processId = 0;
  // processId stays 0 when the window no longer exists.
  GetWindowThreadProcessId(Hwnd(window), &processId);
  return processId;
}

void Win32ProcessControl::SendClose(WindowId window, uint32_t timeoutMs) {
  DWORD_PTR result = 0;
  // Neither the reply nor a timeout is reported; SMTO_ABORTIFHUNG returns early for a hung window.
  SendMessageTimeoutW(Hwnd(window), WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &result);
}

bool Win32ProcessControl::WaitForExit(uint32_t processId, uint32_t timeoutMs) {
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  // ERROR_INVALID_PARAMETER means the id names no process, which counts as already exited. Other
  // failures, such as denied access, return false.
  if (!process) return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process any more
  bool ended = WaitHandlingMessages(process, timeoutMs);
  CloseHandle(process);
  return ended;
}

void Win32ProcessControl::HandleMessages(uint32_t milliseconds) {
  if (milliseconds == 0) {
    DispatchPending();
    return;
  }
  WaitHandlingMessages(nullptr, milliseconds);
}

}  // namespace zn::platform
