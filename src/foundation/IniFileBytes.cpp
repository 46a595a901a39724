/*
 * Chooses how INI bytes are decoded from their byte-order mark and remembers that choice, so
 * encoding can write the text back in the same form.
 */
#include "foundation/IniFileBytes.h"

#include "text/Utf.h"

namespace zn::foundation {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

IniFileText DecodeIniFile(std::string_view bytes, const platform::CodePage& codePage) {
  // The mark is removed and never becomes part of the text.
  if (bytes.substr(0, 2) == text::kUtf16LeBom)
    return {text::FromUtf16Le(bytes.substr(2)), IniEncoding::Utf16Le};
  if (bytes.substr(0, 3) == kUtf8Bom) return {text::FromUtf8(bytes.substr(3)), IniEncoding::Utf8};
  return {codePage.Decode(bytes), IniEncoding::Ansi};
}

std::string EncodeIniFile(std::u16string_view text, IniEncoding encoding,
                          const platform::CodePage& codePage) {
  switch (encoding) {
    case IniEncoding::Utf16Le:
      return text::Utf16FileBytes(text);
    case IniEncoding::Utf8:
      // The UTF-8 mark is written again so that the next read finds UTF-8 once more.
      return std::string(kUtf8Bom) + text::ToUtf8(text);
    case IniEncoding::Ansi:
      break;
  }
  bool lossless = true;
  std::string bytes = codePage.Encode(text, &lossless);
  // If the code page drops any character, the whole file is written as UTF-16LE instead.
  return lossless ? bytes : text::Utf16FileBytes(text);
}

}  // namespace zn::foundation
