#pragma once
// Windows data protection (DPAPI): data that only the same user on the same computer can read
// back, as Outlook keeps the passwords of mail accounts.

#include <cstdint>
#include <string>
#include <vector>

namespace zn::platform {

struct UnprotectResult {
  bool ok = false;
  std::vector<uint8_t> data;  // the plain bytes when ok
  std::u16string error;       // the system's error text otherwise
};

struct ProtectResult {
  bool ok = false;
  std::vector<uint8_t> blob;  // the protected data when ok
  std::u16string error;       // the system's error text otherwise
};

class Dpapi {
 public:
  virtual ~Dpapi() = default;
  // Encrypts data for the current user on this computer: no extra entropy, never a prompt.
  virtual ProtectResult Protect(const std::vector<uint8_t>& data) = 0;
  // Decrypts a protected blob of the current user: no extra entropy, never a prompt.
  virtual UnprotectResult Unprotect(const std::vector<uint8_t>& blob) = 0;
};

}  // namespace zn::platform
