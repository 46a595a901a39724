/*
 * Converts between plain values and the raw registry bytes: strings as UTF-16LE with a two-byte
 * terminator, DWORDs as four little-endian bytes.
 */
#include "platform/Registry.h"

namespace zn::platform {

RegValue RegString(std::u16string_view text, uint32_t type) {
  RegValue v{type, {}};
  // Two bytes per UTF-16 unit plus two for the terminator; "ab" becomes 61 00 62 00 00 00.
  v.data.reserve((text.size() + 1) * 2);
  for (char16_t c : text) {
    v.data.push_back(static_cast<uint8_t>(c & 0xFF));
    v.data.push_back(static_cast<uint8_t>(c >> 8));
  }
  v.data.push_back(0);
  v.data.push_back(0);
  return v;
}

RegValue RegDword(uint32_t value) {
  return RegValue{kRegDword,
                  {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                   static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)}};
}

RegValue RegBinary(std::vector<uint8_t> bytes) { return RegValue{kRegBinary, std::move(bytes)}; }

std::u16string RegValueText(const RegValue& value) {
  std::u16string text;
  // Stops at the first NUL or before an odd last byte, so unterminated data is still read.
  for (size_t i = 0; i + 1 < value.data.size(); i += 2) {
    char16_t c = static_cast<char16_t>(value.data[i] | (value.data[i + 1] << 8));
    if (c == 0) break;
    text.push_back(c);
  }
  return text;
}

std::optional<uint32_t> RegValueDword(const RegValue& value) {
  // Byte 3 is widened before shifting, so 01 00 00 80 gives 0x80000001.
  if ((value.type != kRegDword && value.type != kRegBinary) || value.data.size() != 4) return std::nullopt;
  return static_cast<uint32_t>(value.data[0] | (value.data[1] << 8) | (value.data[2] << 16) |
                               (static_cast<uint32_t>(value.data[3]) << 24));
}

}  // namespace zn::platform
