/*
 * Converts bytes to standard Base64 text and back. Decoding accepts only exact, fully padded input
 * and returns nullopt for anything else, without skipping any character.
 */
#include "automation/Base64.h"

namespace zn::automation {

namespace {

constexpr std::u16string_view kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char16_t c) {
  size_t at = kAlphabet.find(c);
  return at == std::u16string_view::npos ? -1 : int(at);
}

}  // namespace

std::u16string Base64Encode(std::string_view bytes) {
  std::u16string out;
  for (size_t at = 0; at < bytes.size(); at += 3) {
    size_t n = std::min<size_t>(3, bytes.size() - at);
    uint32_t group = 0;
    for (size_t i = 0; i < 3; ++i) group = group << 8 | (i < n ? uint8_t(bytes[at + i]) : 0);
    // Only the characters that carry input bits are emitted, then padding. For "Ma" (n=2) the
    // group is 0x4D6100, so i 0..2 give T, W, E and i 3 gives "=".
    for (size_t i = 0; i < 4; ++i) out.push_back(i <= n ? kAlphabet[(group >> (18 - 6 * i)) & 63] : u'=');
  }
  return out;
}

std::optional<std::string> Base64Decode(std::u16string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  for (size_t at = 0; at < text.size(); at += 4) {
    bool last = at + 4 == text.size();
    size_t padding = 0;
    // Only the last group may hold "=". A "=" found earlier reaches ValueOf, which returns -1 and
    // fails the decode.
    if (last) padding = text[at + 3] == u'=' ? (text[at + 2] == u'=' ? 2 : 1) : 0;
    uint32_t group = 0;
    for (size_t i = 0; i < 4; ++i) {
      int value = i < 4 - padding ? ValueOf(text[at + i]) : 0;
      if (value < 0) return std::nullopt;
      group = group << 6 | uint32_t(value);
    }
    // Padded positions count as zero, so any set bit in the low 8 or 16 bits came from unused bits
    // of the last real character.
    if (padding == 1 && (group & 0xFF)) return std::nullopt;
    if (padding == 2 && (group & 0xFFFF)) return std::nullopt;
    for (size_t i = 0; i < 3 - padding; ++i) out.push_back(char(group >> (16 - 8 * i)));
  }
  return out;
}

}  // namespace zn::automation
