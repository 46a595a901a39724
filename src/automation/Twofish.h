#pragma once
// The Twofish block cipher (Schneier et al., 1998), encryption direction only: the stored-password
// form that needs it runs the cipher in CFB mode, which never decrypts a block.

#include <array>
#include <cstdint>
#include <span>

namespace zn::automation {

class Twofish {
 public:
  using Block = std::array<uint8_t, 16>;

  // Keys up to 32 bytes; shorter keys are padded with zero bytes to 16, 24 or 32 bytes.
  explicit Twofish(std::span<const uint8_t> key);

  Block Encrypt(const Block& plain) const;

 private:
  uint32_t G(uint32_t x) const;

  std::array<uint32_t, 40> subkeys_{};
  std::array<uint32_t, 4> sboxKey_{};  // S_(k-1) ... S_0, k words in use
  int words_ = 2;                      // k: key length in 64-bit units
};

}  // namespace zn::automation
