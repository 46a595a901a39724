/*
 * Converts registry text data between bytes and UTF-16 code units, with the low byte first in each
 * unit.
 */
#include "foundation/regfile/RegTextData.h"

namespace zn::foundation {

std::u16string TextUnits(std::span<const uint8_t> data) {
  std::u16string units(data.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) {
    // The bytes 41 00 give u'A'.
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  return units;
}

std::vector<uint8_t> UnitBytes(std::u16string_view units) {
  std::vector<uint8_t> bytes(units.size() * 2);
  for (size_t i = 0; i < units.size(); ++i) {
    bytes[2 * i] = static_cast<uint8_t>(units[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>(units[i] >> 8);
  }
  return bytes;
}

}  // namespace zn::foundation
