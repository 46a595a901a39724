/*
 * Derives WinZip AES keys from a password and salt, applies the counter-mode keystream, and checks
 * passwords against the stored verifier. When writing, AesEncoder draws a random salt and derives
 * keys with DeriveAesKeys. It then encrypts through an AesCtr at a running offset and passes the
 * encrypted bytes to an HMAC from NewEntryMac. When reading, OpenAes derives keys from the stored
 * salt and compares the verifier, and SameMac checks the stored code.
 */
#include "archive/WinZipAes.h"

#include <algorithm>

#include "archive/ArchiveError.h"

namespace zn::archive {

namespace {

constexpr uint32_t kRounds = 1000;
constexpr size_t kBatchBlocks = 256;

}  // namespace

// Strength 1, 2 and 3 give 16, 24 and 32 key bytes; any other value gives 0, and so a salt size of
// 0 as well.
size_t AesKeySize(int strength) {
  return strength >= 1 && strength <= 3 ? 8 + 8 * static_cast<size_t>(strength) : 0;
}
size_t AesSaltSize(int strength) {
  return AesKeySize(strength) / 2;
}
// For strength 3: 16 salt + 2 verifier + 10 code = 28 bytes.
size_t AesOverhead(int strength) {
  return AesSaltSize(strength) + kAesVerifierSize + kAesMacSize;
}

AesKeys DeriveAesKeys(platform::Crypto& crypto, std::string_view password, std::string_view salt,
                      int strength) {
  // The PBKDF2 output is split in order into encryption key, authentication key and verifier;
  // strength 3 asks for 66 bytes and uses bytes 0-31, 32-63 and 64-65.
  size_t keySize = AesKeySize(strength);
  std::vector<uint8_t> all = crypto.Pbkdf2HmacSha1(password, reinterpret_cast<const uint8_t*>(salt.data()),
                                                   salt.size(), kRounds, 2 * keySize + kAesVerifierSize);
  if (all.size() != 2 * keySize + kAesVerifierSize) Fail(ErrorCode::CryptoFailed);
  AesKeys keys;
  keys.encryption.assign(all.begin(), all.begin() + static_cast<ptrdiff_t>(keySize));
  keys.authentication.assign(all.begin() + static_cast<ptrdiff_t>(keySize),
                             all.begin() + static_cast<ptrdiff_t>(2 * keySize));
  std::copy_n(all.begin() + static_cast<ptrdiff_t>(2 * keySize), kAesVerifierSize, keys.verifier.begin());
  return keys;
}

AesCtr::AesCtr(platform::Crypto& crypto, const std::vector<uint8_t>& key)
    : aes_(crypto.NewAes(key.data(), key.size())), counters_(kBatchBlocks * 16), stream_(kBatchBlocks * 16) {
  if (!aes_) Fail(ErrorCode::CryptoFailed);
}

void AesCtr::Apply(uint8_t* data, size_t size, uint64_t offset) {
  while (size > 0) {
    uint64_t block = offset / 16;
    size_t skip = static_cast<size_t>(offset % 16);
    // Covers the skipped head plus the rest, capped at one batch. Offset 20 and size 30 give block
    // 1, skip 4 and three blocks with counters 2, 3 and 4, so all 30 bytes are done in one pass.
    size_t blocks = std::min<size_t>(kBatchBlocks, (skip + size + 15) / 16);
    for (size_t i = 0; i < blocks; ++i) {
      // Block 0 uses counter 1, written little-endian into the first 8 bytes with the upper 8 left
      // zero.
      uint64_t counter = block + i + 1;
      uint8_t* c = &counters_[i * 16];
      for (int b = 0; b < 8; ++b) c[b] = static_cast<uint8_t>(counter >> (8 * b));
      std::fill(c + 8, c + 16, 0);
    }
    aes_->EncryptBlocks(counters_.data(), stream_.data(), blocks);
    size_t now = std::min(size, blocks * 16 - skip);
    for (size_t i = 0; i < now; ++i) data[i] ^= stream_[skip + i];
    data += now;
    size -= now;
    offset += now;
  }
}

AesEncoder::AesEncoder(platform::Crypto& crypto, std::string_view password) {
  // Always strength 3: a 16-byte salt, which with the verifier makes an 18-byte header.
  std::string salt(AesSaltSize(kAes256), '\0');
  if (!crypto.Random(reinterpret_cast<uint8_t*>(salt.data()), salt.size())) Fail(ErrorCode::CryptoFailed);
  AesKeys keys = DeriveAesKeys(crypto, password, salt, kAes256);
  header_ = salt + std::string(keys.verifier.begin(), keys.verifier.end());
  ctr_ = std::make_unique<AesCtr>(crypto, keys.encryption);
  mac_ = NewEntryMac(crypto, keys);
}

void AesEncoder::Encrypt(uint8_t* data, size_t size) {
  // The MAC covers the encrypted bytes, so the keystream is applied before Update.
  ctr_->Apply(data, size, offset_);
  offset_ += size;
  mac_->Update(data, size);
}

std::string AesEncoder::Trailer() {
  auto mac = mac_->Finish();
  return std::string(mac.begin(), mac.begin() + kAesMacSize);
}

AesKeys OpenAes(platform::Crypto& crypto, std::string_view password, int strength, std::string_view header) {
  size_t saltSize = AesSaltSize(strength);
  AesKeys keys = DeriveAesKeys(crypto, password, header.substr(0, saltSize), strength);
  for (size_t i = 0; i < kAesVerifierSize; ++i) {
    if (keys.verifier[i] != static_cast<uint8_t>(header[saltSize + i])) Fail(ErrorCode::WrongPassword);
  }
  return keys;
}

std::unique_ptr<platform::HmacSha1> NewEntryMac(platform::Crypto& crypto, const AesKeys& keys) {
  auto mac = crypto.NewHmacSha1(keys.authentication.data(), keys.authentication.size());
  if (!mac) Fail(ErrorCode::CryptoFailed);
  return mac;
}

bool SameMac(const std::array<uint8_t, 20>& computed, std::string_view stored) {
  if (stored.size() != kAesMacSize) return false;
  uint8_t diff = 0;
  // All ten differences are ORed together, so the loop never stops at the first mismatch.
  for (size_t i = 0; i < kAesMacSize; ++i)
    diff |= static_cast<uint8_t>(computed[i] ^ static_cast<uint8_t>(stored[i]));
  return diff == 0;
}

}  // namespace zn::archive
