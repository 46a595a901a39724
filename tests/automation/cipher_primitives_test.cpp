/*
 * Tests the SHA-1, Twofish and Base64 helpers against published test vectors and hand-made edge
 * cases. Two local helpers move between hex text and bytes, so each expected value can be written
 * as it appears in the published tables.
 */
#include <gtest/gtest.h>

#include "automation/Base64.h"
#include "automation/Sha1.h"
#include "automation/Twofish.h"
#include "support/Printing.h"

namespace zn::automation {
namespace {

// Reads two hex digits at a time; stoi with base 16 accepts either letter case. A lone trailing
// digit is dropped because the loop needs i + 1 < size, so "0A1" gives {0x0A}.
std::vector<uint8_t> FromHex(std::string_view hex) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(uint8_t(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

// Writes upper-case digits so results compare directly with the vector strings. It is templated so
// it takes both a SHA-1 digest and a Twofish::Block.
template <typename Bytes>
std::string Hex(const Bytes& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  // The high nibble comes first, so 0xFB becomes "FB".
  for (uint8_t b : bytes) out += {digits[b >> 4], digits[b & 15]};
  return out;
}

TEST(Sha1, PublishedVectors) {
  struct Case {
    std::string input;
    const char* digest;
  } cases[] = {
      {"", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
      {"abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
      {std::string(1000000, 'a'), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"},
  };
  // Only the first 20 characters go to the failure message, so the million-byte input does not
  // flood the output.
  for (const auto& c : cases) EXPECT_EQ(Hex(Sha1(c.input)), c.digest) << c.input.substr(0, 20);
}

TEST(Sha1, LengthsAroundTheBlockEnd) {
  // 55 bytes fit the length into the same block, 56 need a second one; 64 is a whole block.
  struct Case {
    size_t length;
    const char* digest;
  } cases[] = {
      {55, "C1C8BBDC22796E28C0E15163D20899B65621D65A"},
      {56, "C2DB330F6083854C99D4B5BFB6E8F29F201BE699"},
      {64, "0098BA824B5C16427BD7A1122A5A442A25EC644D"},
  };
  for (const auto& c : cases) EXPECT_EQ(Hex(Sha1(std::string(c.length, 'a'))), c.digest) << c.length;
}

// The four cases use keys of 16, 24 and 32 bytes (32, 48 and 64 hex digits). The second case takes
// the first case's ciphertext as its plaintext, which chains the two.
TEST(Twofish, PublishedVectors) {
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  } cases[] = {
      {"00000000000000000000000000000000", "00000000000000000000000000000000",
       "9F589F5CF6122C32B6BFEC2F2AE8C35A"},
      {"00000000000000000000000000000000", "9F589F5CF6122C32B6BFEC2F2AE8C35A",
       "D491DB16E7B1C39E86CB086B789F5419"},
      {"0123456789ABCDEFFEDCBA98765432100011223344556677", "00000000000000000000000000000000",
       "CFD1D2E5A9BE9CDF501F13B892BD2248"},
      {"0123456789ABCDEFFEDCBA987654321000112233445566778899AABBCCDDEEFF", "00000000000000000000000000000000",
       "37527BE0052334B89F0CFCCAE87CFA20"},
  };
  for (const auto& c : cases) {
    Twofish cipher(FromHex(c.key));
    Twofish::Block plain;
    auto bytes = FromHex(c.plain);
    // Every plaintext is 32 hex digits, so the copy fills all 16 bytes of the block.
    std::copy(bytes.begin(), bytes.end(), plain.begin());
    EXPECT_EQ(Hex(cipher.Encrypt(plain)), c.cipher) << c.key;
  }
}

TEST(Twofish, ShortKeysArePaddedWithZeros) {
  // A SHA-1 digest (20 bytes) is used as a 24-byte key ending in four zero bytes.
  auto key = FromHex("0123456789ABCDEFFEDCBA987654321000112233");
  auto padded = key;
  padded.resize(24, 0);
  Twofish::Block block{};
  EXPECT_EQ(Twofish(key).Encrypt(block), Twofish(padded).Encrypt(block));
  // A 20-byte key must differ from its own first 16 bytes, so it is not cut down to the 16-byte
  // key size.
  EXPECT_NE(Twofish(key).Encrypt(block),
            Twofish(std::vector<uint8_t>(key.begin(), key.begin() + 16)).Encrypt(block));
  // 33 bytes is longer than the largest key size of 32 bytes.
  EXPECT_THROW(Twofish(std::vector<uint8_t>(33, 1)), std::invalid_argument);
}

// The last case pins the two non-alphanumeric symbols. FB FF BF splits into the 6-bit groups 62,
// 63, 62, 63, which give "+/+/".
TEST(Base64, StandardAlphabetWithPadding) {
  struct Case {
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"", u""},        {"f", u"Zg=="},          {"fo", u"Zm8="},
      {"foo", u"Zm9v"}, {"foobar", u"Zm9vYmFy"}, {"\xFB\xFF\xBF", u"+/+/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(c.bytes), c.text) << c.bytes;
    // PrintToString is needed because a u16string has no narrow stream output.
    EXPECT_EQ(Base64Decode(c.text), c.bytes) << test::PrintToString(c.text);
  }
}

TEST(Base64, RejectsWhatIsNotBase64) {
  // Each input breaks one rule: missing padding, one '=' too few, three '=', data after the
  // padding, a character outside the alphabet, nonzero bits in the part the padding drops ("Zh==",
  // "Zm9="), a space, and a non-ASCII letter.
  for (std::u16string_view text :
       {u"Zg", u"Zg=", u"Z===", u"Zg==Zg==", u"Zm9v!A==", u"Zh==", u"Zm9=", u"Zm 9v", u"\u00e4bcd"}) {
    EXPECT_EQ(Base64Decode(text), std::nullopt) << test::PrintToString(text);
  }
}

}  // namespace
}  // namespace zn::automation
