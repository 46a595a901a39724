#pragma once
// Hex text (two digits per byte, either letter case) back to bytes.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zn::outlook {

// nullopt for an odd number of digits or a character that is no hex digit.
std::optional<std::vector<uint8_t>> BytesOfHex(std::u16string_view hex);

}  // namespace zn::outlook
