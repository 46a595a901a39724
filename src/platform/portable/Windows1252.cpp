/*
 * Converts between Windows-1252 bytes and UTF-16 at one code unit per byte. Only bytes 0x80 to
 * 0x9F go through kHigh; every other byte is equal to its code unit.
 */
#include "platform/portable/Windows1252.h"

namespace zn::platform {

namespace {

// 0x80..0x9F; the five unassigned positions map to the C1 control of the same number, as
// Windows' own conversion does.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int EncodeChar(char16_t c) {
  // Units below 0x80 and in 0xA0..0xFF encode as themselves. Any other unit is looked up in kHigh,
  // so a unit in 0x80..0x9F encodes only if the table lists it.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == c) return 0x80 + i;
  }
  return -1;
}

}  // namespace

std::u16string Windows1252::Decode(std::string_view bytes) const {
  std::u16string out(bytes.size(), u'\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    out[i] = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : b;
  }
  return out;
}

std::string Windows1252::Encode(std::u16string_view text, bool* lossless) const {
  std::string out(text.size(), '\0');
  bool all = true;
  for (size_t i = 0; i < text.size(); ++i) {
    int b = EncodeChar(text[i]);
    // A unit that cannot be encoded becomes '?' and clears lossless; the output always has one
    // byte per input unit.
    if (b < 0) {
      all = false;
      b = '?';
    }
    out[i] = static_cast<char>(b);
  }
  if (lossless) *lossless = all;
  return out;
}

}  // namespace zn::platform
