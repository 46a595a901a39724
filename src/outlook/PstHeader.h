#pragma once
// What the first bytes of a PST file tell: the 16-bit version field at offset 10 is 14 or 15 for
// the old 8-bit (ANSI) format, whose files stop working at 2 GB.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zn::outlook {

inline constexpr size_t kPstHeaderBytes = 12;
// Old-format files above this size (1.5 GiB) are flagged for the user.
inline constexpr uint64_t kAnsiPstWarnSize = 1610612736;

// The version field (little-endian at offset 10); nullopt when fewer than 12 bytes are given or
// the file does not begin with the PST magic "!BDN".
std::optional<uint16_t> PstVersionField(std::string_view head);
bool IsOldFormatPst(std::string_view head);
// FAnsiFormat of a data file: the old format and larger than 1.5 GiB.
bool FlagsAnsiFormat(std::string_view head, uint64_t fileSize);

}  // namespace zn::outlook
