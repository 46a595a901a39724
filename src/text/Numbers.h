#pragma once
// Integer text in both directions, with the rules the stored settings and files rely on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zn::text {

// Decimal text with an optional sign; also "$FF" / "0x1F" hexadecimal. Leading blanks are
// allowed, anything else after the digits is not. nullopt on bad text or overflow of 32 bits.
std::optional<int32_t> ParseInt(std::u16string_view s);
std::optional<int64_t> ParseInt64(std::u16string_view s);
std::u16string IntText(int64_t value);

}  // namespace zn::text
