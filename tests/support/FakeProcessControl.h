#pragma once
// Running programs and their windows in memory.

#include <string>
#include <vector>

#include "platform/ProcessControl.h"

namespace zn::test {

// Processes with at most one main window each. A window closes on WM_CLOSE unless it refuses;
// a process ends on Terminate unless it is unkillable; a process may end by itself after a number
// of message-handling waits.
class FakeProcessControl : public platform::ProcessControl {
 public:
  struct Process {
    uint32_t id = 0;
    std::u16string program;
    std::u16string windowClass;  // empty: no window
    bool refusesClose = false;
    bool unkillable = false;
    int endsAfterWaits = -1;  // -1: never by itself
  };
  std::vector<Process> processes;
  int closeMessages = 0, terminations = 0, waits = 0;
  std::vector<uint32_t> waitedMs;

  uint32_t Add(Process process);
  // A process without window.
  uint32_t AddProgram(std::u16string program, int endsAfterWaits = -1);
  bool Running(std::u16string_view fileName) const;

  std::vector<platform::RunningProcess> Snapshot() override;
  bool Terminate(uint32_t processId) override;
  platform::WindowId FindWindowOfClass(std::u16string_view className) override;
  bool WindowExists(platform::WindowId window) override {
    return Find(static_cast<uint32_t>(window)) != nullptr;
  }
  uint32_t WindowProcessId(platform::WindowId window) override { return static_cast<uint32_t>(window); }
  void SendClose(platform::WindowId window, uint32_t timeoutMs) override;
  bool WaitForExit(uint32_t processId, uint32_t timeoutMs) override;
  void HandleMessages(uint32_t milliseconds) override;

 private:
  Process* Find(uint32_t id);
  void Tick();
  uint32_t nextId_ = 100;
};

}  // namespace zn::test
