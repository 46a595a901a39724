/*
 * Dpapi port over the Windows calls CryptProtectData and CryptUnprotectData.
 */
#pragma once
#include "platform/Dpapi.h"

namespace zn::platform {

class Win32Dpapi : public Dpapi {
 public:
  ProtectResult Protect(const std::vector<uint8_t>& data) override;
  UnprotectResult Unprotect(const std::vector<uint8_t>& blob) override;
};

}  // namespace zn::platform
