/*
 * The Crypto port backed by CNG. Key derivation returns an empty vector on failure, and the
 * factories return null when CNG refuses the algorithm or the key.
 */
#pragma once
// The Crypto port over CNG (bcrypt).

#include "platform/Crypto.h"

namespace zn::platform {

class Win32Crypto : public Crypto {
 public:
  bool Random(uint8_t* out, size_t size) override;
  std::vector<uint8_t> Pbkdf2HmacSha1(std::string_view password, const uint8_t* salt, size_t saltSize,
                                      uint32_t iterations, size_t length) override;
  std::vector<uint8_t> Pbkdf2HmacSha256(std::string_view password, const uint8_t* salt, size_t saltSize,
                                        uint32_t iterations, size_t length) override;
  // Tries the AES-NI encryptor first for 32-byte keys.
  std::unique_ptr<AesEncryptor> NewAes(const uint8_t* key, size_t keySize) override;
  std::unique_ptr<HmacSha1> NewHmacSha1(const uint8_t* key, size_t keySize) override;
};

}  // namespace zn::platform
