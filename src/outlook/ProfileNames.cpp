/*
 * Turns raw profile key names into readable text and into safe file-name parts; ProfileFileName
 * starts from ProfileDisplayName.
 */
#include "outlook/ProfileNames.h"

#include "text/Trim.h"

namespace zn::outlook {

namespace {

int Nibble(char16_t c) {
  // Characters 112 ('p') to 127 stand for nibbles 0 to 15.
  return c >= 112 && c <= 127 ? c - 112 : -1;
}

}  // namespace

std::u16string ProfileDisplayName(std::u16string_view name) {
  std::u16string out;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == u'[' && i + 2 < name.size()) {
      // Low nibble first: "[qt" gives low 1 ('q') and high 4 ('t'), so 0x41, 'A'.
      int low = Nibble(name[i + 1]), high = Nibble(name[i + 2]);
      if (low >= 0 && high >= 0) {
        out.push_back(static_cast<char16_t>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    out.push_back(name[i]);
  }
  return out;
}

std::u16string ProfileFileName(std::u16string_view name) {
  std::u16string out = ProfileDisplayName(name);
  for (char16_t& c : out) {
    if (std::u16string_view(u"\t\"*/:<>?\\|").find(c) != std::u16string_view::npos) c = u'_';
  }
  while (!out.empty() && out.back() == u'.') out.pop_back();
  // The cut comes after trimming, so the 185 characters may again end in a space or dot.
  return text::Trim(out).substr(0, 185);
}

}  // namespace zn::outlook
