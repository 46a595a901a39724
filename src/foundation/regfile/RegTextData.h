#pragma once
// The UTF-16LE code units of registry text data (strings, expandable strings, multi-strings).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zn::foundation {

// Every whole code unit of the data (a surplus odd byte is left out).
std::u16string TextUnits(std::span<const uint8_t> data);
std::vector<uint8_t> UnitBytes(std::u16string_view units);

}  // namespace zn::foundation
