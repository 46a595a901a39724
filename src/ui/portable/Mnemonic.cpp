#include "ui/portable/Mnemonic.h"

#include "text/Case.h"

namespace zn::ui {

char16_t MnemonicOf(std::u16string_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return text::UpperChar(caption[i + 1]);
  }
  return 0;
}

std::u16string StripMnemonic(std::u16string_view caption) {
  std::u16string shown;
  shown.reserve(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    // "&x" shows x, "&&" shows "&"; a lone "&" at the end shows nothing.
    if (caption[i] == u'&') {
      if (++i == caption.size()) break;
    }
    shown += caption[i];
  }
  return shown;
}

}  // namespace zn::ui
