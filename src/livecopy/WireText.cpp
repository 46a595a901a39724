#include "livecopy/WireText.h"

#include "text/Utf.h"

namespace zn::livecopy {

std::string EncodeWireText(std::u16string_view text) {
  return text::Utf16LeBytes(text);
}

std::optional<std::u16string> DecodeWireText(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  return text::FromUtf16Le(bytes);
}

}  // namespace zn::livecopy
