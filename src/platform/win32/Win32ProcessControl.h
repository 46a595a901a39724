/*
 * Declares the Win32 implementation of ProcessControl; each override maps onto one or two Windows
 * calls for processes, top-level windows or message handling.
 */
#pragma once
#include "platform/ProcessControl.h"

namespace zn::platform {

class Win32ProcessControl : public ProcessControl {
 public:
  std::vector<RunningProcess> Snapshot() override;
  bool Terminate(uint32_t processId) override;
  WindowId FindWindowOfClass(std::u16string_view className) override;
  bool WindowExists(WindowId window) override;
  uint32_t WindowProcessId(WindowId window) override;
  void SendClose(WindowId window, uint32_t timeoutMs) override;
  bool WaitForExit(uint32_t processId, uint32_t timeoutMs) override;
  void HandleMessages(uint32_t milliseconds) override;
};

}  // namespace zn::platform
