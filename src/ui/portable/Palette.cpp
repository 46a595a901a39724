/*
 * Holds the fixed table of styles and looks styles up in it by name without regard to case. All
 * lookups return references or pointers into one static vector built on first use, so they stay
 * valid for the rest of the run; the first entry doubles as the default.
 */
#include "ui/portable/Palette.h"

#include <algorithm>

#include "text/Case.h"

namespace zn::ui {

const std::vector<Palette>& Palettes() {
  // Values follow the field order of Palette, name first and lightHeaderIcon last; the system
  // entry uses kDefaultColor for the window, text and input colours the system supplies. Keep
  // "Windows" first, since DefaultPalette takes the front entry.
  static const std::vector<Palette> palettes{
      {u"Windows", true, kDefaultColor, kDefaultColor, kDefaultColor, kDefaultColor, Rgb(0, 99, 177), kWhite,
       Rgb(43, 43, 43), Rgb(240, 240, 240), Rgb(0, 99, 177), kWhite, Rgb(0, 102, 204), kRed, true},
      {u"Windows10", false, Rgb(249, 249, 249), kBlack, kWhite, kBlack, Rgb(230, 230, 230), kBlack,
       Rgb(242, 242, 242), kBlack, Rgb(204, 228, 247), kBlack, Rgb(0, 102, 204), Rgb(200, 0, 0), false},
      {u"Windows10 Blue", false, Rgb(235, 241, 250), Rgb(0, 32, 64), kWhite, kBlack, Rgb(0, 84, 153), kWhite,
       Rgb(0, 99, 177), kWhite, Rgb(0, 120, 215), kWhite, Rgb(0, 84, 153), Rgb(200, 0, 0), true},
      {u"Windows10 Dark", false, Rgb(43, 43, 43), Rgb(240, 240, 240), Rgb(30, 30, 30), Rgb(240, 240, 240),
       Rgb(31, 31, 31), kWhite, Rgb(25, 25, 25), Rgb(240, 240, 240), Rgb(65, 65, 65), kWhite,
       Rgb(102, 178, 255), Rgb(255, 99, 99), true},
      {u"Jet", false, Rgb(37, 40, 46), Rgb(225, 228, 232), Rgb(26, 28, 33), Rgb(225, 228, 232),
       Rgb(20, 22, 26), Rgb(255, 170, 0), Rgb(28, 30, 35), Rgb(225, 228, 232), Rgb(255, 140, 0),
       Rgb(20, 22, 26), Rgb(255, 170, 0), Rgb(255, 99, 99), true},
      {u"Vapor", false, Rgb(36, 24, 48), Rgb(236, 226, 255), Rgb(26, 16, 36), Rgb(236, 226, 255),
       Rgb(60, 28, 90), Rgb(0, 229, 255), Rgb(46, 22, 66), Rgb(236, 226, 255), Rgb(255, 0, 153), kWhite,
       Rgb(0, 229, 255), Rgb(255, 110, 150), true},
  };
  return palettes;
}

const Palette* FindPalette(std::u16string_view name) {
  for (const Palette& palette : Palettes())
    if (text::EqualsNoCase(palette.name, name)) return &palette;
  return nullptr;
}

std::vector<std::u16string> PaletteNames() {
  std::vector<std::u16string> names;
  for (const Palette& palette : Palettes()) names.emplace_back(palette.name);
  // Sorted without regard to case, so the list order may differ from the table order.
  std::sort(names.begin(), names.end(),
            [](const std::u16string& a, const std::u16string& b) { return text::CompareNoCase(a, b) < 0; });
  return names;
}

const Palette& DefaultPalette() {
  return Palettes().front();
}

}  // namespace zn::ui
