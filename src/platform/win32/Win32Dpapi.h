#pragma once
#include "platform/Dpapi.h"

namespace zn::platform {

class Win32Dpapi : public Dpapi {
 public:
  UnprotectResult Unprotect(const std::vector<uint8_t>& blob) override;
};

}  // namespace zn::platform
