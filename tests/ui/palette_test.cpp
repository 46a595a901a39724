/*
 * Checks the palette table: lookup by name ignores case, the names are sorted and unique, and
 * every palette keeps a minimum contrast between its texts and their backgrounds, measured with
 * the local Luminance and Contrast helpers.
 */
#include "ui/portable/Palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zn::ui {
namespace {

// Relative luminance contrast after the accessibility guidelines (1 to 21).
double Luminance(Color c) {
  // Each 0 to 255 channel is made linear: small values are divided by 12.92, larger ones follow
  // the 2.4 power curve.
  auto channel = [](uint8_t v) {
    double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(Color a, Color b) {
  double x = Luminance(a), y = Luminance(b);
  // Adding 0.05 to both keeps the ratio finite; white (luminance 1) on black (0) gives 1.05 / 0.05
  // = 21.
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST(Palette, OffersTheStyleNamesTheSettingsUse) {
  for (const char16_t* name : {u"Windows", u"Jet", u"Vapor", u"Windows10 Blue", u"Windows10 Dark"})
    ASSERT_NE(FindPalette(name), nullptr) << std::u16string(name).size();
  // The lookup ignores case but returns the palette's stored spelling.
  EXPECT_EQ(FindPalette(u"windows10 dark")->name, u"Windows10 Dark");
  EXPECT_EQ(FindPalette(u"INIERROR"), nullptr);
  EXPECT_EQ(FindPalette(u""), nullptr);
  EXPECT_EQ(DefaultPalette().name, u"Windows");
  EXPECT_TRUE(DefaultPalette().systemColors);
}

TEST(Palette, NamesAreSortedAndUnique) {
  std::vector<std::u16string> names = PaletteNames();
  EXPECT_EQ(names.size(), Palettes().size());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // Because the names are sorted, having no equal neighbours means having no duplicates.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST(Palette, EveryStyleKeepsItsTextsReadable) {
  for (const Palette& p : Palettes()) {
    std::string name(p.name.begin(), p.name.end());
    EXPECT_GE(Contrast(p.header, p.headerText), 4.5) << name;
    EXPECT_GE(Contrast(p.menu, p.menuText), 4.5) << name;
    EXPECT_GE(Contrast(p.menuSelected, p.menuSelectedText), 3.0) << name;
    if (p.systemColors) continue;  // the system decides those
    EXPECT_GE(Contrast(p.window, p.windowText), 7.0) << name;
    EXPECT_GE(Contrast(p.input, p.inputText), 7.0) << name;
    EXPECT_GE(Contrast(p.window, p.notice), 3.0) << name;
    EXPECT_GE(Contrast(p.window, p.link), 3.0) << name;
  }
}

TEST(Palette, TheHeaderPictureIsWhiteForTheDarkHeaders) {
  for (const Palette& p : Palettes()) {
    // A header counts as dark below luminance 0.3, and each palette's flag must match that.
    bool darkHeader = Luminance(p.header) < 0.3;
    EXPECT_EQ(p.lightHeaderIcon, darkHeader) << std::string(p.name.begin(), p.name.end());
  }
  // So each of these five needs a header darker than that threshold.
  for (const char16_t* name : {u"Windows", u"Jet", u"Vapor", u"Windows10 Blue", u"Windows10 Dark"})
    EXPECT_TRUE(FindPalette(name)->lightHeaderIcon);
}

}  // namespace
}  // namespace zn::ui
