/*
 * Reads a PST file's header bytes: PstVersionField checks the length and the magic and decodes the
 * version, which IsOldFormatPst tests and FlagsAnsiFormat combines with the file size.
 */
#include "outlook/PstHeader.h"

namespace zn::outlook {

std::optional<uint16_t> PstVersionField(std::string_view head) {
  if (head.size() < kPstHeaderBytes || head.substr(0, 4) != "!BDN") return std::nullopt;
  return static_cast<uint16_t>(static_cast<uint8_t>(head[10]) | static_cast<uint8_t>(head[11]) << 8);
}

bool IsOldFormatPst(std::string_view head) {
  auto version = PstVersionField(head);
  return version && (*version == 14 || *version == 15);
}

bool FlagsAnsiFormat(std::string_view head, uint64_t fileSize) {
  return fileSize > kAnsiPstWarnSize && IsOldFormatPst(head);
}

}  // namespace zn::outlook
