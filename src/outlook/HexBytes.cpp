/*
 * Converts hex text to bytes two digits at a time, rejecting the whole text on any bad digit.
 */
#include "outlook/HexBytes.h"

namespace zn::outlook {

namespace {

int Digit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::vector<uint8_t>> BytesOfHex(std::u16string_view hex) {
  // Checking parity first guarantees that hex[i + 1] exists. "0aFF" gives {0x0A, 0xFF}, while
  // "abc" gives nullopt.
  if (hex.size() % 2 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    int high = Digit(hex[i]), low = Digit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<uint8_t>(high << 4 | low));
  }
  return bytes;
}

}  // namespace zn::outlook
