// AES-256 with the processor's instructions against the published ECB vectors (NIST SP 800-38A,
// F.1.5), through the one- and the four-block paths, and through the crypto port.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/AesNiEncryptor.h"
#include "platform/win32/Win32Crypto.h"

namespace zn::platform {
namespace {

std::string Bytes(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) out += {digits[c >> 4], digits[c & 15]};
  return out;
}

const std::string kKey = Bytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string kPlain = Bytes(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const std::string kCipher =
    "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
    "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7";

std::string Encrypt(AesEncryptor& aes, const std::string& plain) {
  std::string out(plain.size(), '\0');
  aes.EncryptBlocks(reinterpret_cast<const uint8_t*>(plain.data()), reinterpret_cast<uint8_t*>(out.data()),
                    plain.size() / 16);
  return out;
}

TEST(AesNi, MatchesThePublishedVectorsInEveryPath) {
  auto aes = NewAesNi256(reinterpret_cast<const uint8_t*>(kKey.data()), kKey.size());
  if (!aes) GTEST_SKIP() << "the processor has no AES instructions";
  // Five blocks: four together, then one alone.
  EXPECT_EQ(Hex(Encrypt(*aes, kPlain + kPlain.substr(0, 16))), kCipher + kCipher.substr(0, 32));
  EXPECT_EQ(Hex(Encrypt(*aes, kPlain.substr(16, 32))), kCipher.substr(32, 64));
  EXPECT_EQ(NewAesNi256(reinterpret_cast<const uint8_t*>(kKey.data()), 16), nullptr);
}

TEST(AesNi, TheCryptoPortGivesTheSameBlocksForEveryKeySize) {
  Win32Crypto crypto;
  auto aes = crypto.NewAes(reinterpret_cast<const uint8_t*>(kKey.data()), kKey.size());
  ASSERT_TRUE(aes);
  EXPECT_EQ(Hex(Encrypt(*aes, kPlain)), kCipher);
  // AES-128 (FIPS 197, C.1) still goes through CNG.
  const std::string key128 = Bytes("000102030405060708090a0b0c0d0e0f");
  auto aes128 = crypto.NewAes(reinterpret_cast<const uint8_t*>(key128.data()), key128.size());
  ASSERT_TRUE(aes128);
  EXPECT_EQ(Hex(Encrypt(*aes128, Bytes("00112233445566778899aabbccddeeff"))),
            "69c4e0d86a7b0430d8cdb78070b4c55a");
}

}  // namespace
}  // namespace zn::platform
