// The Crypto port of this build (OpenSSL natively, CNG under Wine) against published test vectors.
#include <gtest/gtest.h>

#include <string>

#include "ArchiveTestSupport.h"

namespace zn::archive::test {
namespace {

// Two lowercase hex digits per byte, high half first, so the byte 0xA5 gives "a5"; every expected
// string below is in this form.
std::string Hex(const uint8_t* data, size_t size) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    out += kDigits[data[i] >> 4];
    out += kDigits[data[i] & 15];
  }
  return out;
}

// Each case derives 20 bytes from the password and the four-byte salt; the counts 1, 2 and 4096
// check that the round count reaches the derivation.
TEST(CryptoPort, Pbkdf2HmacSha1MatchesRfc6070) {
  TestPorts ports;
  auto& crypto = ports.ports().crypto;
  const uint8_t salt[] = {'s', 'a', 'l', 't'};
  struct Case {
    uint32_t rounds;
    const char* expected;
  } cases[] = {{1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
               {2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
               {4096, "4b007901b765489abead49d926f721d065a429c1"}};
  for (const auto& c : cases) {
    auto key = crypto.Pbkdf2HmacSha1("password", salt, sizeof salt, c.rounds, 20);
    EXPECT_EQ(Hex(key.data(), key.size()), c.expected) << c.rounds << " rounds";
  }
}

// RFC 7914, section 11, and the widely published SHA-256 counterparts of RFC 6070's vectors.
TEST(CryptoPort, Pbkdf2HmacSha256MatchesPublishedVectors) {
  // The 64-byte case asks for more than one SHA-256 output, so the derived key must be built from
  // two blocks.
  TestPorts ports;
  auto& crypto = ports.ports().crypto;
  const uint8_t salt[] = {'s', 'a', 'l', 't'};
  struct Case {
    const char* password;
    uint32_t rounds;
    size_t length;
    const char* expected;
  } cases[] = {{"passwd", 1, 64,
                "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
               {"password", 2, 32, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
               {"password", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"}};
  for (const auto& c : cases) {
    auto key = crypto.Pbkdf2HmacSha256(c.password, salt, sizeof salt, c.rounds, c.length);
    EXPECT_EQ(Hex(key.data(), key.size()), c.expected) << c.password << ", " << c.rounds << " rounds";
  }
}

TEST(CryptoPort, Aes256AndHmacSha1MatchPublishedVectors) {
  TestPorts ports;
  auto& crypto = ports.ports().crypto;
  uint8_t key[32];
  for (int i = 0; i < 32; ++i) key[i] = static_cast<uint8_t>(i);
  const uint8_t plain[16] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                             0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
  // The same block is placed twice in a row; encrypting both in one call must give equal
  // ciphertexts, which holds only when each block is encrypted on its own.
  uint8_t twice[32], out[32];
  std::copy(plain, plain + 16, twice);
  std::copy(plain, plain + 16, twice + 16);
  auto aes = crypto.NewAes(key, sizeof key);
  ASSERT_TRUE(aes);
  aes->EncryptBlocks(twice, out, 2);
  EXPECT_EQ(Hex(out, 16), "8ea2b7ca516745bfeafc49904b496089");
  EXPECT_EQ(Hex(out + 16, 16), "8ea2b7ca516745bfeafc49904b496089") << "ECB: every block on its own";

  const std::string jefe = "Jefe", data = "what do ya want for nothing?";
  auto mac = crypto.NewHmacSha1(reinterpret_cast<const uint8_t*>(jefe.data()), jefe.size());
  ASSERT_TRUE(mac);
  // The message is fed in two parts, 10 bytes and then the rest, to check that split updates give
  // the one-pass digest.
  mac->Update(reinterpret_cast<const uint8_t*>(data.data()), 10);
  mac->Update(reinterpret_cast<const uint8_t*>(data.data()) + 10, data.size() - 10);
  auto digest = mac->Finish();
  EXPECT_EQ(Hex(digest.data(), digest.size()), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST(CryptoPort, RandomBytesDiffer) {
  TestPorts ports;
  // Both buffers start as zeros, so a Random that reports success without writing anything also
  // fails the inequality.
  uint8_t a[16] = {}, b[16] = {};
  ASSERT_TRUE(ports.ports().crypto.Random(a, sizeof a));
  ASSERT_TRUE(ports.ports().crypto.Random(b, sizeof b));
  EXPECT_NE(Hex(a, 16), Hex(b, 16));
}

}  // namespace
}  // namespace zn::archive::test
