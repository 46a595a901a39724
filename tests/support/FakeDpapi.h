#pragma once
// A stand-in for the data protection of the user.

#include <string>
#include <vector>

#include "platform/Dpapi.h"

namespace zn::test {

// "Protects" by putting the marker "DP" in front of the bytes; anything else does not decrypt.
class FakeDpapi : public platform::Dpapi {
 public:
  // The blob of a password as Outlook keeps it: UTF-16LE with its terminating zero.
  static std::vector<uint8_t> Protect(std::u16string_view password);
  platform::ProtectResult Protect(const std::vector<uint8_t>& data) override;
  bool refuseProtect = false;  // Protect fails, as without a user profile
  platform::UnprotectResult Unprotect(const std::vector<uint8_t>& blob) override;
};

}  // namespace zn::test
