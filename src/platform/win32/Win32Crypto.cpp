/*
 * Implements the Crypto port with CNG: random bytes, PBKDF2 over HMAC-SHA1 or HMAC-SHA256,
 * HMAC-SHA1, and AES block encryption. AES prefers the AES-NI path and otherwise uses a CNG key in
 * ECB mode. Algorithm owns a provider handle, and CngAes and CngHmac each keep that provider alive
 * next to the key or hash handle they own.
 */
#include "platform/win32/Win32Crypto.h"

#include <windows.h>
#include <bcrypt.h>

#include <climits>

#include "platform/win32/AesNiEncryptor.h"

namespace zn::platform {

namespace {

bool Ok(NTSTATUS status) {
  // NTSTATUS values below zero are errors; zero and positive values count as success.
  return status >= 0;
}

class Algorithm {
 public:
  Algorithm(const wchar_t* id, ULONG flags) {
    // A failed open leaves a null handle, which callers test through get().
    if (!Ok(BCryptOpenAlgorithmProvider(&handle_, id, nullptr, flags))) handle_ = nullptr;
  }
  ~Algorithm() {
    if (handle_) BCryptCloseAlgorithmProvider(handle_, 0);
  }
  Algorithm(const Algorithm&) = delete;
  Algorithm& operator=(const Algorithm&) = delete;
  BCRYPT_ALG_HANDLE get() const { return handle_; }

 private:
  BCRYPT_ALG_HANDLE handle_ = nullptr;
};

class CngAes : public AesEncryptor {
 public:
  CngAes(std::unique_ptr<Algorithm> algorithm, BCRYPT_KEY_HANDLE key)
      : algorithm_(std::move(algorithm)), key_(key) {}
  // The destructor body runs before the members are destroyed, so the key goes before algorithm_
  // closes the provider it came from.
  ~CngAes() override { BCryptDestroyKey(key_); }
  void EncryptBlocks(const uint8_t* in, uint8_t* out, size_t blocks) override {
    while (blocks > 0) {
      // Each call takes at most ULONG_MAX/32 blocks, that is about ULONG_MAX/2 bytes, so the byte
      // count fits a ULONG and every piece is whole blocks.
      ULONG now = static_cast<ULONG>(blocks > (ULONG_MAX / 32) ? ULONG_MAX / 32 : blocks) * 16;
      ULONG written = 0;
      BCryptEncrypt(key_, const_cast<PUCHAR>(in), now, nullptr, nullptr, 0, out, now, &written, 0);
      in += now;
      out += now;
      blocks -= now / 16;
    }
  }

 private:
  std::unique_ptr<Algorithm> algorithm_;
  BCRYPT_KEY_HANDLE key_;
};

class CngHmac : public HmacSha1 {
 public:
  CngHmac(std::unique_ptr<Algorithm> algorithm, BCRYPT_HASH_HANDLE hash)
      : algorithm_(std::move(algorithm)), hash_(hash) {}
  ~CngHmac() override { BCryptDestroyHash(hash_); }
  void Update(const uint8_t* data, size_t size) override {
    while (size > 0) {
      // Sizes beyond what a ULONG holds are fed in parts.
      ULONG now = static_cast<ULONG>(size > ULONG_MAX / 2 ? ULONG_MAX / 2 : size);
      BCryptHashData(hash_, const_cast<PUCHAR>(data), now, 0);
      data += now;
      size -= now;
    }
  }
  std::array<uint8_t, 20> Finish() override {
    std::array<uint8_t, 20> out{};
    BCryptFinishHash(hash_, out.data(), static_cast<ULONG>(out.size()), 0);
    return out;
  }

 private:
  std::unique_ptr<Algorithm> algorithm_;
  BCRYPT_HASH_HANDLE hash_;
};

}  // namespace

bool Win32Crypto::Random(uint8_t* out, size_t size) {
  // A null algorithm handle with this flag draws from the system's preferred generator.
  return Ok(BCryptGenRandom(nullptr, out, static_cast<ULONG>(size), BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

namespace {

std::vector<uint8_t> DeriveKeyPbkdf2(const wchar_t* hash, std::string_view password, const uint8_t* salt,
                                     size_t saltSize, uint32_t iterations, size_t length) {
  // The provider is opened in HMAC mode, which PBKDF2 needs for its pseudo-random function.
  Algorithm hmac(hash, BCRYPT_ALG_HANDLE_HMAC_FLAG);
  std::vector<uint8_t> key(length);
  if (!hmac.get() ||
      !Ok(BCryptDeriveKeyPBKDF2(hmac.get(), reinterpret_cast<PUCHAR>(const_cast<char*>(password.data())),
                                static_cast<ULONG>(password.size()), const_cast<PUCHAR>(salt),
                                static_cast<ULONG>(saltSize), iterations, key.data(),
                                static_cast<ULONG>(length), 0))) {
    // On any failure the result is empty rather than a partial key.
    key.clear();
  }
  return key;
}

}  // namespace

std::vector<uint8_t> Win32Crypto::Pbkdf2HmacSha1(std::string_view password, const uint8_t* salt,
                                                 size_t saltSize, uint32_t iterations, size_t length) {
  return DeriveKeyPbkdf2(BCRYPT_SHA1_ALGORITHM, password, salt, saltSize, iterations, length);
}

std::vector<uint8_t> Win32Crypto::Pbkdf2HmacSha256(std::string_view password, const uint8_t* salt,
                                                   size_t saltSize, uint32_t iterations, size_t length) {
  return DeriveKeyPbkdf2(BCRYPT_SHA256_ALGORITHM, password, salt, saltSize, iterations, length);
}

std::unique_ptr<AesEncryptor> Win32Crypto::NewAes(const uint8_t* key, size_t keySize) {
  // Only 32-byte keys on processors with AES instructions take the fast path; other key sizes fall
  // through to CNG.
  if (auto fast = NewAesNi256(key, keySize)) return fast;
  auto aes = std::make_unique<Algorithm>(BCRYPT_AES_ALGORITHM, 0);
  if (!aes->get()) return nullptr;
  // ECB encrypts each block on its own, giving the same blocks as AesNi256; sizeof of the wide
  // literal counts its terminating null in bytes.
  if (!Ok(BCryptSetProperty(aes->get(), BCRYPT_CHAINING_MODE,
                            reinterpret_cast<PUCHAR>(const_cast<wchar_t*>(BCRYPT_CHAIN_MODE_ECB)),
                            sizeof(BCRYPT_CHAIN_MODE_ECB), 0))) {
    return nullptr;
  }
  BCRYPT_KEY_HANDLE handle = nullptr;
  if (!Ok(BCryptGenerateSymmetricKey(aes->get(), &handle, nullptr, 0, const_cast<PUCHAR>(key),
                                     static_cast<ULONG>(keySize), 0))) {
    return nullptr;
  }
  return std::make_unique<CngAes>(std::move(aes), handle);
}

std::unique_ptr<HmacSha1> Win32Crypto::NewHmacSha1(const uint8_t* key, size_t keySize) {
  // The same HMAC-mode provider; the key goes to BCryptCreateHash, and a null result means either
  // step failed.
  auto sha1 = std::make_unique<Algorithm>(BCRYPT_SHA1_ALGORITHM, BCRYPT_ALG_HANDLE_HMAC_FLAG);
  BCRYPT_HASH_HANDLE hash = nullptr;
  if (!sha1->get() || !Ok(BCryptCreateHash(sha1->get(), &hash, nullptr, 0, const_cast<PUCHAR>(key),
                                           static_cast<ULONG>(keySize), 0))) {
    return nullptr;
  }
  return std::make_unique<CngHmac>(std::move(sha1), hash);
}

}  // namespace zn::platform
