#pragma once
// WinZip AES encryption of entry data (AE-1 / AE-2): PBKDF2-HMAC-SHA1 with 1000 rounds gives the
// AES key, the HMAC key and a 2-byte password verifier; the data is AES in counter mode with a
// little-endian counter starting at 1; an HMAC-SHA1 of the encrypted bytes, cut to 10 bytes,
// follows them. Stored: salt, verifier, encrypted data, authentication code.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Crypto.h"

namespace zn::archive {

inline constexpr int kAes256 = 3;  // strength byte of the AES extra field
inline constexpr size_t kAesVerifierSize = 2;
inline constexpr size_t kAesMacSize = 10;

size_t AesKeySize(int strength);   // 16, 24, 32; 0 for an unknown strength
size_t AesSaltSize(int strength);  // 8, 12, 16
// Bytes the encryption adds to an entry: salt, verifier and authentication code.
size_t AesOverhead(int strength);

struct AesKeys {
  std::vector<uint8_t> encryption;
  std::vector<uint8_t> authentication;
  std::array<uint8_t, kAesVerifierSize> verifier{};
};
AesKeys DeriveAesKeys(platform::Crypto& crypto, std::string_view password, std::string_view salt,
                      int strength);

// The keystream applied at any offset of the entry's encrypted data. One object per thread.
class AesCtr {
 public:
  AesCtr(platform::Crypto& crypto, const std::vector<uint8_t>& key);
  void Apply(uint8_t* data, size_t size, uint64_t offset);

 private:
  std::unique_ptr<platform::AesEncryptor> aes_;
  std::vector<uint8_t> counters_;
  std::vector<uint8_t> stream_;
};

// Encryption of one entry under a fresh random salt.
class AesEncoder {
 public:
  AesEncoder(platform::Crypto& crypto, std::string_view password);
  // Salt and verifier: the first bytes of the entry data.
  const std::string& Header() const { return header_; }
  void Encrypt(uint8_t* data, size_t size);
  // The authentication code: the last bytes of the entry data.
  std::string Trailer();

 private:
  std::string header_;
  std::unique_ptr<AesCtr> ctr_;
  std::unique_ptr<platform::HmacSha1> mac_;
  uint64_t offset_ = 0;
};

// Checks the password against the verifier (throws WrongPassword) and gives the keys.
AesKeys OpenAes(platform::Crypto& crypto, std::string_view password, int strength, std::string_view header);

std::unique_ptr<platform::HmacSha1> NewEntryMac(platform::Crypto& crypto, const AesKeys& keys);
bool SameMac(const std::array<uint8_t, 20>& computed, std::string_view stored);

}  // namespace zn::archive
