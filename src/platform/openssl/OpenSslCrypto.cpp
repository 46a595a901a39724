/*
 * Implements the crypto interface with OpenSSL: random bytes, PBKDF2 with SHA-1 or SHA-256, raw
 * AES in ECB mode for block-by-block encryption, and HMAC-SHA1. NewAes and NewHmacSha1 set up an
 * OpenSSL context and pass its ownership to a small wrapper that frees it in its destructor. On
 * any failure during setup they free what they made and return null.
 */
#include "platform/openssl/OpenSslCrypto.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>

namespace zn::platform {

namespace {

class OpenSslAes : public AesEncryptor {
 public:
  explicit OpenSslAes(EVP_CIPHER_CTX* ctx) : ctx_(ctx) {}
  ~OpenSslAes() override { EVP_CIPHER_CTX_free(ctx_); }
  // EVP_EncryptUpdate takes an int length, so input goes in chunks of at most INT_MAX / 16 blocks.
  // With ECB and padding off, each 16-byte block encrypts on its own, so a chunk's output is
  // exactly its input length and both pointers move by the same amount.
  void EncryptBlocks(const uint8_t* in, uint8_t* out, size_t blocks) override {
    while (blocks > 0) {
      size_t now = blocks > (INT_MAX / 16) ? INT_MAX / 16 : blocks;
      int outLength = 0;
      EVP_EncryptUpdate(ctx_, out, &outLength, in, static_cast<int>(now * 16));
      in += now * 16;
      out += now * 16;
      blocks -= now;
    }
  }

 private:
  EVP_CIPHER_CTX* ctx_;
};

class OpenSslHmac : public HmacSha1 {
 public:
  OpenSslHmac(EVP_MAC* mac, EVP_MAC_CTX* ctx) : mac_(mac), ctx_(ctx) {}
  // The context is freed before the MAC it was created from.
  ~OpenSslHmac() override {
    EVP_MAC_CTX_free(ctx_);
    EVP_MAC_free(mac_);
  }
  void Update(const uint8_t* data, size_t size) override { EVP_MAC_update(ctx_, data, size); }
  // Twenty bytes is the size of a SHA-1 digest, and the array starts zeroed.
  std::array<uint8_t, 20> Finish() override {
    std::array<uint8_t, 20> out{};
    size_t length = 0;
    EVP_MAC_final(ctx_, out.data(), &length, out.size());
    return out;
  }

 private:
  EVP_MAC* mac_;
  EVP_MAC_CTX* ctx_;
};

// The key length picks the AES variant; any other length gives null, which NewAes passes on.
const EVP_CIPHER* EcbCipher(size_t keySize) {
  switch (keySize) {
    case 16:
      return EVP_aes_128_ecb();
    case 24:
      return EVP_aes_192_ecb();
    case 32:
      return EVP_aes_256_ecb();
    default:
      return nullptr;
  }
}

}  // namespace

bool OpenSslCrypto::Random(uint8_t* out, size_t size) {
  // RAND_bytes returns 1 only on success.
  return RAND_bytes(out, static_cast<int>(size)) == 1;
}

std::vector<uint8_t> OpenSslCrypto::Pbkdf2HmacSha1(std::string_view password, const uint8_t* salt,
                                                   size_t saltSize, uint32_t iterations, size_t length) {
  // On failure the key is cleared, so the caller gets an empty vector instead of length bytes.
  std::vector<uint8_t> key(length);
  if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt,
                             static_cast<int>(saltSize), static_cast<int>(iterations),
                             static_cast<int>(length), key.data()) != 1) {
    key.clear();
  }
  return key;
}

std::vector<uint8_t> OpenSslCrypto::Pbkdf2HmacSha256(std::string_view password, const uint8_t* salt,
                                                     size_t saltSize, uint32_t iterations, size_t length) {
  std::vector<uint8_t> key(length);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, static_cast<int>(saltSize),
                        static_cast<int>(iterations), EVP_sha256(), static_cast<int>(length),
                        key.data()) != 1) {
    key.clear();
  }
  return key;
}

std::unique_ptr<AesEncryptor> OpenSslCrypto::NewAes(const uint8_t* key, size_t keySize) {
  const EVP_CIPHER* cipher = EcbCipher(keySize);
  if (!cipher) return nullptr;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  if (!ctx || EVP_EncryptInit_ex(ctx, cipher, nullptr, key, nullptr) != 1) {
    EVP_CIPHER_CTX_free(ctx);
    return nullptr;
  }
  // With padding off, EncryptUpdate returns as many bytes as it is given for whole blocks and
  // keeps nothing back for a final call.
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  return std::make_unique<OpenSslAes>(ctx);
}

std::unique_ptr<HmacSha1> OpenSslCrypto::NewHmacSha1(const uint8_t* key, size_t keySize) {
  // HMAC is fetched from the default library context, and the digest is named in a parameter list.
  // The array is mutable because the parameter constructor takes a non-const char pointer.
  EVP_MAC* mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
  EVP_MAC_CTX* ctx = mac ? EVP_MAC_CTX_new(mac) : nullptr;
  char digest[] = "SHA1";
  OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                         OSSL_PARAM_construct_end()};
  // The OpenSSL free functions accept null, so this one cleanup path covers a failed fetch, a
  // failed context and a failed init.
  if (!ctx || EVP_MAC_init(ctx, key, keySize, params) != 1) {
    EVP_MAC_CTX_free(ctx);
    EVP_MAC_free(mac);
    return nullptr;
  }
  return std::make_unique<OpenSslHmac>(mac, ctx);
}

}  // namespace zn::platform
