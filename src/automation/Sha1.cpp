/*
 * Computes a SHA-1 digest of an in-memory byte string in one call. Whole 64-byte blocks are
 * compressed straight from the input, then a padded tail of one or two blocks ends the message.
 */
#include "automation/Sha1.h"

#include <string>

namespace zn::automation {

namespace {

uint32_t Rol(uint32_t x, int n) {
  return (x << n) | (x >> (32 - n));
}

// Expands the 16 big-endian words of one block to 80 and runs 80 steps in four groups of 20. Each
// group has its own mixing function and constant, and the result is added into the running state
// h.
void Compress(std::array<uint32_t, 5>& h, const uint8_t* block) {
  uint32_t w[80];
  for (int i = 0; i < 16; ++i) {
    w[i] = uint32_t(block[4 * i]) << 24 | uint32_t(block[4 * i + 1]) << 16 | uint32_t(block[4 * i + 2]) << 8 |
           block[4 * i + 3];
  }
  for (int i = 16; i < 80; ++i) w[i] = Rol(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
  for (int i = 0; i < 80; ++i) {
    uint32_t f, k;
    if (i < 20) {
      f = (b & c) | (~b & d), k = 0x5A827999;
    } else if (i < 40) {
      f = b ^ c ^ d, k = 0x6ED9EBA1;
    } else if (i < 60) {
      f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
    } else {
      f = b ^ c ^ d, k = 0xCA62C1D6;
    }
    uint32_t t = Rol(a, 5) + f + e + k + w[i];
    e = d, d = c, c = Rol(b, 30), b = a, a = t;
  }
  h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
}

}  // namespace

std::array<uint8_t, 20> Sha1(std::string_view bytes) {
  std::array<uint32_t, 5> h{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  size_t whole = bytes.size() / 64 * 64;
  for (size_t at = 0; at < whole; at += 64) Compress(h, reinterpret_cast<const uint8_t*>(bytes.data() + at));
  // The rest, the 0x80 marker, zeros and the bit length in the last 8 bytes of one or two blocks.
  std::string tail(bytes.substr(whole));
  tail.push_back(char(0x80));
  while (tail.size() % 64 != 56) tail.push_back('\0');
  uint64_t bits = uint64_t(bytes.size()) * 8;
  for (int shift = 56; shift >= 0; shift -= 8) tail.push_back(char(bits >> shift));
  for (size_t at = 0; at < tail.size(); at += 64)
    Compress(h, reinterpret_cast<const uint8_t*>(tail.data() + at));
  std::array<uint8_t, 20> digest;
  for (int i = 0; i < 20; ++i) digest[i] = uint8_t(h[i / 4] >> (24 - 8 * (i % 4)));
  return digest;
}

}  // namespace zn::automation
