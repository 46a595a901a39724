#include "foundation/IniFileBytes.h"

#include "text/Utf.h"

namespace zn::foundation {

namespace {

constexpr std::string_view kUtf16Bom = "\xFF\xFE";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string Utf16LeBytes(std::u16string_view text) {
  std::string bytes(kUtf16Bom);
  bytes.reserve(2 + text.size() * 2);
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

}  // namespace

IniFileText DecodeIniFile(std::string_view bytes, const platform::CodePage& codePage) {
  if (bytes.substr(0, 2) == kUtf16Bom) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
      text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                           static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return {text, IniEncoding::Utf16Le};
  }
  if (bytes.substr(0, 3) == kUtf8Bom) return {text::FromUtf8(bytes.substr(3)), IniEncoding::Utf8};
  return {codePage.Decode(bytes), IniEncoding::Ansi};
}

std::string EncodeIniFile(std::u16string_view text, IniEncoding encoding, const platform::CodePage& codePage) {
  switch (encoding) {
    case IniEncoding::Utf16Le: return Utf16LeBytes(text);
    case IniEncoding::Utf8: return std::string(kUtf8Bom) + text::ToUtf8(text);
    case IniEncoding::Ansi: break;
  }
  bool lossless = true;
  std::string bytes = codePage.Encode(text, &lossless);
  return lossless ? bytes : Utf16LeBytes(text);
}

}  // namespace zn::foundation
