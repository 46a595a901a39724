#pragma once
// Cryptographic primitives from the operating system: the secure random source, PBKDF2 (with
// HMAC-SHA1 and HMAC-SHA256), AES block encryption and HMAC-SHA1. Windows: CNG; native builds: OpenSSL's
// libcrypto.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zn::platform {

// AES encryption of whole 16-byte blocks under one key (the core of counter mode). One object
// serves one thread.
class AesEncryptor {
 public:
  virtual ~AesEncryptor() = default;
  virtual void EncryptBlocks(const uint8_t* in, uint8_t* out, size_t blocks) = 0;
};

class HmacSha1 {
 public:
  virtual ~HmacSha1() = default;
  virtual void Update(const uint8_t* data, size_t size) = 0;
  virtual std::array<uint8_t, 20> Finish() = 0;
};

class Crypto {
 public:
  virtual ~Crypto() = default;
  // Fills the buffer from the system's secure random source; false when the source fails.
  virtual bool Random(uint8_t* out, size_t size) = 0;
  // PBKDF2 with HMAC-SHA1; empty on failure.
  virtual std::vector<uint8_t> Pbkdf2HmacSha1(std::string_view password, const uint8_t* salt, size_t saltSize,
                                              uint32_t iterations, size_t length) = 0;
  // PBKDF2 with HMAC-SHA256; empty on failure.
  virtual std::vector<uint8_t> Pbkdf2HmacSha256(std::string_view password, const uint8_t* salt,
                                                size_t saltSize, uint32_t iterations, size_t length) = 0;
  // Key sizes 16, 24 or 32 bytes; nullptr on failure.
  virtual std::unique_ptr<AesEncryptor> NewAes(const uint8_t* key, size_t keySize) = 0;
  virtual std::unique_ptr<HmacSha1> NewHmacSha1(const uint8_t* key, size_t keySize) = 0;
};

}  // namespace zn::platform
