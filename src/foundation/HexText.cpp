/*
 * Converts between text and the hexadecimal forms in which registry data is stored. Decoding first
 * strips commas and trims the ends with HexDigits, then reads byte pairs with ByteAt. Encoding
 * writes upper-case digit pairs through AppendHexByte.
 */
#include "foundation/HexText.h"

#include "text/Trim.h"

namespace zn::foundation {

namespace {

int Nibble(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  // Any other character throws, including a blank left between digits after trimming.
  throw HexConversionError("not a hexadecimal digit");
}

std::u16string HexDigits(std::u16string_view hex) {
  std::u16string digits;
  digits.reserve(hex.size());
  for (char16_t c : hex) {
    if (c != u',') digits.push_back(c);
  }
  return text::Trim(digits);
}

int ByteAt(const std::u16string& digits, size_t i) {
  // Callers' loop bounds make sure both i and i + 1 are valid indexes.
  return Nibble(digits[i]) << 4 | Nibble(digits[i + 1]);
}

void AppendHexByte(std::u16string& out, unsigned byte) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  out.push_back(kDigits[byte >> 4]);
  out.push_back(kDigits[byte & 15]);
}

}  // namespace

std::u16string HexDecodeUnicode(std::u16string_view hex) {
  std::u16string digits = HexDigits(hex);
  std::u16string out;
  for (size_t i = 0; i + 4 <= digits.size(); i += 4) {
    // The low byte comes first: "41,00" becomes the digits "4100", which gives 0x41 | 0x00 << 8,
    // that is 'A'.
    out.push_back(static_cast<char16_t>(ByteAt(digits, i) | ByteAt(digits, i + 2) << 8));
  }
  return text::Trim(out);
}

std::u16string HexDecodeAnsi(std::u16string_view hex, const platform::CodePage& codePage) {
  std::u16string digits = HexDigits(hex);
  std::string bytes;
  for (size_t i = 0; i + 2 <= digits.size(); i += 2) bytes.push_back(static_cast<char>(ByteAt(digits, i)));
  return codePage.Decode(bytes);
}

std::u16string HexEncodeUnicode(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() * 4);
  for (char16_t c : text) {
    AppendHexByte(out, c & 0xFF);
    // 'A' is encoded as "4100", the reverse of HexDecodeUnicode.
    AppendHexByte(out, c >> 8);
  }
  return out;
}

std::u16string HexEncodeLatin1(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() * 2);
  // A character beyond U+00FF is written as '?', that is "3F".
  for (char16_t c : text) AppendHexByte(out, c <= 0xFF ? c : u'?');
  return out;
}

std::u16string HexOfBytes(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size() * 2);
  for (char b : bytes) AppendHexByte(out, static_cast<unsigned char>(b));
  return out;
}

}  // namespace zn::foundation
