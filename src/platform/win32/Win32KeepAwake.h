#pragma once
#include "platform/KeepAwake.h"

namespace zn::platform {

// SetThreadExecutionState of the calling thread: call it from the thread that keeps the window.
class Win32KeepAwake : public KeepAwake {
 public:
  void StayAwake(bool on) override;
};

}  // namespace zn::platform
