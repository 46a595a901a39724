/*
 * Encrypts AES-256 blocks with the processor's AES instructions. The constructor expands the
 * 32-byte key into fifteen round keys once, and EncryptBlocks then runs each block through them
 * independently, so the output equals ECB encryption. NewAesNi256 is the only way to build one,
 * and it checks the key size and processor support first.
 */
#include "platform/win32/AesNiEncryptor.h"

#include <immintrin.h>

namespace zn::platform {
namespace {

// Enables the instructions per function, so the file builds without enabling them globally; the
// runtime check in NewAesNi256 keeps them off processors that lack them.
#define ZN_AES_TARGET __attribute__((target("aes,sse2")))

// Each 32-bit lane becomes the XOR of itself and every lane below it, which is the running XOR one
// 128-bit step of the key schedule needs.
ZN_AES_TARGET __m128i ShiftXor(__m128i key) {
  key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
  key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
  return _mm_xor_si128(key, _mm_slli_si128(key, 4));
}

// The round keys of AES-256 (FIPS 197, 5.2), two words of the schedule per step.
template <int Rcon>
ZN_AES_TARGET void ExpandPair(__m128i* keys, int i) {
  // The even key takes RotWord and SubWord of the previous key's last word plus Rcon (shuffle
  // 0xff); the odd key takes SubWord alone (shuffle 0xaa).
  keys[i] = _mm_xor_si128(ShiftXor(keys[i - 2]),
                          _mm_shuffle_epi32(_mm_aeskeygenassist_si128(keys[i - 1], Rcon), 0xff));
  // The fifteen round keys end at index 14, so the last step fills only one.
  if (i + 1 < 15)
    keys[i + 1] =
        _mm_xor_si128(ShiftXor(keys[i - 1]), _mm_shuffle_epi32(_mm_aeskeygenassist_si128(keys[i], 0), 0xaa));
}

class AesNi256 : public AesEncryptor {
 public:
  ZN_AES_TARGET explicit AesNi256(const uint8_t* key) {
    keys_[0] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key));
    keys_[1] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + 16));
    ExpandPair<0x01>(keys_, 2);
    ExpandPair<0x02>(keys_, 4);
    ExpandPair<0x04>(keys_, 6);
    ExpandPair<0x08>(keys_, 8);
    ExpandPair<0x10>(keys_, 10);
    ExpandPair<0x20>(keys_, 12);
    ExpandPair<0x40>(keys_, 14);
  }

  ZN_AES_TARGET void EncryptBlocks(const uint8_t* in, uint8_t* out, size_t blocks) override {
    // Four blocks at a time keep the instruction pipeline full.
    for (; blocks >= 4; blocks -= 4, in += 64, out += 64) {
      __m128i b[4];
      for (int j = 0; j < 4; ++j)
        b[j] = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in) + j), keys_[0]);
      for (int r = 1; r < 14; ++r)
        for (int j = 0; j < 4; ++j) b[j] = _mm_aesenc_si128(b[j], keys_[r]);
      for (int j = 0; j < 4; ++j)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out) + j, _mm_aesenclast_si128(b[j], keys_[14]));
    }
    // Whatever the four-block loop leaves goes one block at a time: 6 blocks make one four-block
    // pass, then two single blocks.
    for (; blocks > 0; --blocks, in += 16, out += 16) {
      __m128i b = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), keys_[0]);
      for (int r = 1; r < 14; ++r) b = _mm_aesenc_si128(b, keys_[r]);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_aesenclast_si128(b, keys_[14]));
    }
  }

 private:
  __m128i keys_[15];
};

}  // namespace

std::unique_ptr<AesEncryptor> NewAesNi256(const uint8_t* key, size_t keySize) {
  if (keySize != 32 || !__builtin_cpu_supports("aes")) return nullptr;
  return std::make_unique<AesNi256>(key);
}

}  // namespace zn::platform
