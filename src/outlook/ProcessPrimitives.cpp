/*
 * Finds processes by program name, ends them, and closes a window with an optional escalation to
 * termination. Each lookup takes a fresh process snapshot.
 */
#include "outlook/ProcessPrimitives.h"

#include "text/Case.h"

namespace zn::outlook {

namespace {

bool Matches(std::u16string_view program, std::u16string_view name) {
  // Both separators count, so "C:/x/OUTLOOK.EXE" and "C:\x\outlook.exe" both match "outlook.exe".
  size_t slash = program.find_last_of(u"\\/");
  std::u16string_view fileName = slash == std::u16string_view::npos ? program : program.substr(slash + 1);
  return text::EqualsNoCase(fileName, name) || text::EqualsNoCase(program, name);
}

}  // namespace

bool IsProcessRunning(platform::ProcessControl& control, std::u16string_view name) {
  for (const auto& process : control.Snapshot()) {
    if (Matches(process.program, name)) return true;
  }
  return false;
}

bool KillProcessByName(platform::ProcessControl& control, std::u16string_view name) {
  bool result = false;
  for (const auto& process : control.Snapshot()) {
    // Each match overwrites result, so only the last termination decides it.
    if (Matches(process.program, name)) result = control.Terminate(process.id);
  }
  return result;
}

void CloseWindowAndWait(platform::ProcessControl& control, platform::WindowId window, uint32_t timeoutMs,
                        bool terminate) {
  control.SendClose(window, timeoutMs);
  // The window is gone after the close request, so there is no process to wait for.
  if (!control.WindowExists(window)) return;
  uint32_t processId = control.WindowProcessId(window);
  // A process id of 0 means there is no process to end or wait for.
  if (processId == 0) return;
  if (terminate) control.Terminate(processId);
  control.WaitForExit(processId, timeoutMs);
}

}  // namespace zn::outlook
