#pragma once
// SHA-1 (FIPS 180-4). Used where a stored format fixes it, not for new protection.

#include <array>
#include <cstdint>
#include <string_view>

namespace zn::automation {

std::array<uint8_t, 20> Sha1(std::string_view bytes);

}  // namespace zn::automation
