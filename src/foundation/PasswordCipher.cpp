/*
 * Hides short secrets in two stages. Shift moves each UTF-16 unit by a repeating key character
 * plus half the key length, wrapping mod 65536. The bit packers then turn the units into
 * characters of a 64-character alphabet. Radix64Encode uses the 16-bit form behind a leading "!"
 * only when a unit needs it. Because "!" lies outside the alphabet, an 8-bit text never starts
 * with it, so Radix64Decode can tell the two forms apart.
 */
#include "foundation/PasswordCipher.h"

#include "foundation/SettingKeys.h"

namespace zn::foundation {

namespace {

constexpr std::u16string_view kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char16_t kWideMarker = u'!';

std::u16string Shift(std::u16string_view input, std::u16string_view key, int direction) {
  std::u16string out(input.size(), u'\0');
  // An empty key leaves the text as it is, in both directions.
  if (key.empty()) return std::u16string(input);
  unsigned half = static_cast<unsigned>(key.size() / 2);
  for (size_t i = 0; i < input.size(); ++i) {
    // Key "ab" (half 1) on "A": k = 97 + 1 = 98, so 65 becomes 163.
    unsigned k = key[i % key.size()] + half;
    out[i] = static_cast<char16_t>(direction > 0 ? input[i] + k : input[i] - k);
  }
  return out;
}

std::u16string EncodeBits(std::u16string_view text, int bitsPerChar) {
  std::u16string out;
  uint32_t buffer = 0;
  int bits = 0;
  for (char16_t c : text) {
    buffer = (buffer << bitsPerChar) | c;
    bits += bitsPerChar;
    while (bits >= 6) {
      bits -= 6;
      out.push_back(kAlphabet[(buffer >> bits) & 63]);
    }
  }
  // The last bits are padded with zeros: "A" (0x41) gives 'Q' from its top six bits, then 0x41 <<
  // 4 masked to 16 gives 'Q' again.
  if (bits > 0) out.push_back(kAlphabet[(buffer << (6 - bits)) & 63]);
  return out;
}

std::u16string DecodeBits(std::u16string_view text, int bitsPerChar) {
  std::u16string out;
  uint32_t buffer = 0;
  int bits = 0;
  for (char16_t c : text) {
    size_t position = kAlphabet.find(c);
    if (position == std::u16string_view::npos) break;
    buffer = (buffer << 6) | static_cast<uint32_t>(position);
    bits += 6;
    // Leftover bits fewer than one character, such as that padding, are dropped: "QQ" fills 12
    // bits and gives back 0x41 alone.
    if (bits >= bitsPerChar) {
      bits -= bitsPerChar;
      out.push_back(static_cast<char16_t>((buffer >> bits) & ((1u << bitsPerChar) - 1)));
    }
  }
  return out;
}

}  // namespace

std::u16string CipherKey(SettingsStore& settings) {
  std::u16string key = settings.ReadSettingString(keys::kCipherKey);
  return key.empty() ? std::u16string(kDefaultCipherKey) : key;
}

std::u16string EncryptText(std::u16string_view plain, std::u16string_view key) { return Shift(plain, key, +1); }

std::u16string DecryptText(std::u16string_view cipher, std::u16string_view key) { return Shift(cipher, key, -1); }

std::u16string Radix64Encode(std::u16string_view text) {
  for (char16_t c : text) {
    if (c > 0xFF) return kWideMarker + EncodeBits(text, 16);
  }
  return EncodeBits(text, 8);
}

std::u16string Radix64Decode(std::u16string_view text) {
  if (!text.empty() && text[0] == kWideMarker) return DecodeBits(text.substr(1), 16);
  return DecodeBits(text, 8);
}

}  // namespace zn::foundation
