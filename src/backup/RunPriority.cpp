#include "backup/RunPriority.h"

namespace zn::backup {

RunPriority::RunPriority(platform::System& system, int setting)
    : system_(system), before_(system.OwnPriority()) {
  if (setting < 1 || setting > 3) return;
  changed_ = system_.SetOwnPriority(static_cast<platform::ProcessPriority>(setting));
}

RunPriority::~RunPriority() {
  if (changed_) system_.SetOwnPriority(before_);
}

}  // namespace zn::backup
