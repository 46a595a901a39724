#pragma once
// Running programs and their top-level windows: the process list, ending a process, closing a
// window politely and waiting for its program to end. Waits keep handling the calling thread's
// window messages, so that a window of the caller stays responsive.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zn::platform {

struct RunningProcess {
  uint32_t id = 0;
  std::u16string program;  // the program file as the system lists it (a name or a full path)
};

using WindowId = uintptr_t;  // 0: no window

class ProcessControl {
 public:
  virtual ~ProcessControl() = default;
  virtual std::vector<RunningProcess> Snapshot() = 0;
  // Ends the process with exit code 0.
  virtual bool Terminate(uint32_t processId) = 0;
  // A top-level window of that window class, or 0.
  virtual WindowId FindWindowOfClass(std::u16string_view className) = 0;
  virtual bool WindowExists(WindowId window) = 0;
  virtual uint32_t WindowProcessId(WindowId window) = 0;
  // Sends WM_CLOSE and gives up after timeoutMs, or at once when the window's thread hangs.
  virtual void SendClose(WindowId window, uint32_t timeoutMs) = 0;
  // Waits up to timeoutMs for the process to end; true when it has ended (or no longer exists).
  virtual bool WaitForExit(uint32_t processId, uint32_t timeoutMs) = 0;
  // Handles the calling thread's window messages for that long (0: only those pending).
  virtual void HandleMessages(uint32_t milliseconds) = 0;
};

}  // namespace zn::platform
