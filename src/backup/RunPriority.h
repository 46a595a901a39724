#pragma once
// The process priority while a backup is made, from the setting "Priority" (1 idle, 2 high,
// 3 real time, anything else leaves it unchanged); the priority before comes back afterwards.

#include "platform/System.h"

namespace zn::backup {

class RunPriority {
 public:
  RunPriority(platform::System& system, int setting);
  ~RunPriority();
  RunPriority(const RunPriority&) = delete;
  RunPriority& operator=(const RunPriority&) = delete;

 private:
  platform::System& system_;
  platform::ProcessPriority before_;
  bool changed_ = false;
};

}  // namespace zn::backup
