/*
 * Implements Twofish encryption of 16-byte blocks under keys of up to 32 bytes. The constructor
 * derives the key-dependent S-box words and 40 round subkeys, both through H. Encrypt whitens the
 * block, runs 16 Feistel rounds through G (H keyed by the S-box words), and whitens again. An
 * object holds only this derived key state, so it serves any number of Encrypt calls.
 */
#include "automation/Twofish.h"

#include <stdexcept>

namespace zn::automation {

namespace {

uint32_t Rol(uint32_t x, int n) {
  // Shift counts used here are 1, 8 and 9; n must lie within 1..31.
  return (x << n) | (x >> (32 - n));
}
uint32_t Ror(uint32_t x, int n) {
  return (x >> n) | (x << (32 - n));
}

// The 4-bit tables t0..t3 of the permutations q0 and q1.
constexpr uint8_t kQ0[4][16] = {{8, 1, 7, 13, 6, 15, 3, 2, 0, 11, 5, 9, 14, 12, 10, 4},
                                {14, 12, 11, 8, 1, 2, 3, 5, 15, 4, 10, 6, 7, 0, 9, 13},
                                {11, 10, 5, 14, 6, 13, 9, 0, 12, 8, 15, 3, 2, 4, 7, 1},
                                {13, 7, 15, 4, 1, 2, 6, 14, 9, 11, 3, 0, 8, 5, 12, 10}};
constexpr uint8_t kQ1[4][16] = {{2, 8, 11, 13, 15, 7, 6, 14, 3, 1, 9, 4, 0, 10, 12, 5},
                                {1, 14, 2, 11, 4, 12, 3, 7, 6, 13, 10, 5, 15, 9, 0, 8},
                                {4, 12, 7, 5, 1, 6, 9, 10, 0, 14, 13, 8, 2, 11, 3, 15},
                                {11, 9, 5, 1, 12, 3, 13, 14, 6, 4, 7, 15, 2, 0, 8, 10}};

uint8_t Ror4(uint8_t x) {
  // Rotates a 4-bit value right by one within the nibble: 0b0001 gives 0b1000.
  return uint8_t(((x >> 1) | (x << 3)) & 15);
}

uint8_t Permute(const uint8_t (&t)[4][16], uint8_t x) {
  uint8_t a = x >> 4, b = x & 15;
  // The byte is split into nibbles, mixed, passed through two tables, mixed again and passed
  // through the other two; t[3] supplies the high nibble of the result.
  uint8_t a1 = a ^ b, b1 = uint8_t(a ^ Ror4(b) ^ ((8 * a) & 15));
  uint8_t a2 = t[0][a1], b2 = t[1][b1];
  uint8_t a3 = a2 ^ b2, b3 = uint8_t(a2 ^ Ror4(b2) ^ ((8 * a2) & 15));
  return uint8_t(t[3][b3] << 4 | t[2][a3]);
}

uint8_t Q0(uint8_t x) {
  return Permute(kQ0, x);
}
uint8_t Q1(uint8_t x) {
  return Permute(kQ1, x);
}

// Multiplication in GF(2^8) modulo the given polynomial.
uint8_t Multiply(uint8_t a, uint8_t b, unsigned polynomial) {
  unsigned product = 0, x = a;
  // x is reduced as soon as it reaches bit 8, before it is added: Multiply(0x80, 2, 0x169) shifts
  // 0x80 to 0x100, reduces that to 0x69 and returns 0x69.
  for (; b; b >>= 1, x <<= 1) {
    if (x & 0x100) x ^= polynomial;
    if (b & 1) product ^= x;
  }
  return uint8_t(product);
}

constexpr uint8_t kMds[4][4] = {
    {0x01, 0xEF, 0x5B, 0x5B}, {0x5B, 0xEF, 0xEF, 0x01}, {0xEF, 0x5B, 0x01, 0xEF}, {0xEF, 0x01, 0xEF, 0x5B}};
constexpr uint8_t kRs[4][8] = {{0x01, 0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E},
                               {0xA4, 0x56, 0x82, 0xF3, 0x1E, 0xC6, 0x68, 0xE5},
                               {0x02, 0xA1, 0xFC, 0xC1, 0x47, 0xAE, 0x3D, 0x19},
                               {0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E, 0x03}};

uint8_t ByteOf(uint32_t word, int i) {
  return uint8_t(word >> (8 * i));
}

uint32_t MdsMultiply(const uint8_t (&y)[4]) {
  uint32_t z = 0;
  for (int row = 0; row < 4; ++row) {
    uint8_t sum = 0;
    for (int col = 0; col < 4; ++col) sum ^= Multiply(kMds[row][col], y[col], 0x169);
    // Row r of the matrix product becomes byte r of the word, least significant first.
    z |= uint32_t(sum) << (8 * row);
  }
  return z;
}

// The function h: the word through the q permutations keyed by the list (l[0] = L_0), then MDS.
uint32_t H(uint32_t x, const uint32_t* l, int words) {
  uint8_t y[4] = {ByteOf(x, 0), ByteOf(x, 1), ByteOf(x, 2), ByteOf(x, 3)};
  // A 4-word key adds one keyed stage and a 3-word key another; every key ends with the stages
  // keyed by l[1] and l[0], so the list is used from its last word down.
  if (words == 4) {
    y[0] = Q1(y[0]) ^ ByteOf(l[3], 0), y[1] = Q0(y[1]) ^ ByteOf(l[3], 1);
    y[2] = Q0(y[2]) ^ ByteOf(l[3], 2), y[3] = Q1(y[3]) ^ ByteOf(l[3], 3);
  }
  if (words >= 3) {
    y[0] = Q1(y[0]) ^ ByteOf(l[2], 0), y[1] = Q1(y[1]) ^ ByteOf(l[2], 1);
    y[2] = Q0(y[2]) ^ ByteOf(l[2], 2), y[3] = Q0(y[3]) ^ ByteOf(l[2], 3);
  }
  y[0] = Q1(Q0(Q0(y[0]) ^ ByteOf(l[1], 0)) ^ ByteOf(l[0], 0));
  y[1] = Q0(Q0(Q1(y[1]) ^ ByteOf(l[1], 1)) ^ ByteOf(l[0], 1));
  y[2] = Q1(Q1(Q0(y[2]) ^ ByteOf(l[1], 2)) ^ ByteOf(l[0], 2));
  y[3] = Q0(Q1(Q1(y[3]) ^ ByteOf(l[1], 3)) ^ ByteOf(l[0], 3));
  return MdsMultiply(y);
}

uint32_t LittleEndian(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

Twofish::Twofish(std::span<const uint8_t> key) {
  if (key.size() > 32) throw std::invalid_argument("Twofish keys have at most 32 bytes");
  // The key length picks 2, 3 or 4 words of 64 bits; the 20-byte SHA-1 digest used for task
  // passwords gives 3 and is zero-padded to 24 bytes.
  words_ = key.size() <= 16 ? 2 : key.size() <= 24 ? 3 : 4;
  uint8_t padded[32] = {};
  for (size_t i = 0; i < key.size(); ++i) padded[i] = key[i];
  uint32_t even[4], odd[4];
  for (int i = 0; i < words_; ++i) {
    even[i] = LittleEndian(padded + 8 * i);
    odd[i] = LittleEndian(padded + 8 * i + 4);
    uint32_t s = 0;
    for (int row = 0; row < 4; ++row) {
      uint8_t sum = 0;
      // Each 8-byte key chunk goes through the RS matrix to one S-box word; the words are stored
      // in reverse, so the last chunk's word is sboxKey_[0].
      for (int col = 0; col < 8; ++col) sum ^= Multiply(kRs[row][col], padded[8 * i + col], 0x14D);
      s |= uint32_t(sum) << (8 * row);
    }
    sboxKey_[words_ - 1 - i] = s;
  }
  constexpr uint32_t rho = 0x01010101;
  for (uint32_t i = 0; i < 20; ++i) {
    // rho repeats one byte four times, so 2i*rho is the word whose four bytes all equal 2i; the
    // even key words key A and the odd words key B.
    uint32_t a = H(2 * i * rho, even, words_);
    uint32_t b = Rol(H((2 * i + 1) * rho, odd, words_), 8);
    // The pseudo-Hadamard transform of A and B gives each pair of subkeys: 0..7 for whitening and
    // 8..39 for the 16 rounds.
    subkeys_[2 * i] = a + b;
    subkeys_[2 * i + 1] = Rol(a + 2 * b, 9);
  }
}

uint32_t Twofish::G(uint32_t x) const {
  return H(x, sboxKey_.data(), words_);
}

Twofish::Block Twofish::Encrypt(const Block& plain) const {
  uint32_t r[4];
  for (int i = 0; i < 4; ++i) r[i] = LittleEndian(plain.data() + 4 * i) ^ subkeys_[i];
  for (int round = 0; round < 16; ++round) {
    uint32_t t0 = G(r[0]), t1 = G(Rol(r[1], 8));
    uint32_t f0 = t0 + t1 + subkeys_[2 * round + 8];
    uint32_t f1 = t0 + 2 * t1 + subkeys_[2 * round + 9];
    uint32_t r2 = Ror(r[2] ^ f0, 1), r3 = Rol(r[3], 1) ^ f1;
    // The halves swap after every round, including the last, so the output step reads r[2], r[3],
    // r[0], r[1] to undo that final swap.
    r[2] = r[0], r[3] = r[1], r[0] = r2, r[1] = r3;
  }
  Block cipher;
  for (int i = 0; i < 4; ++i) {
    uint32_t word = r[(i + 2) % 4] ^ subkeys_[i + 4];
    for (int b = 0; b < 4; ++b) cipher[4 * i + b] = ByteOf(word, b);
  }
  return cipher;
}

}  // namespace zn::automation
