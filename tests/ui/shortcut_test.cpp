/*
 * Checks reading key combinations from German or English names into a key code plus Ctrl, Shift
 * and Alt flags, refusing text that names no key, and writing them back as German menu text.
 */
#include "ui/portable/Shortcut.h"

#include <gtest/gtest.h>

namespace zn::ui {
namespace {

TEST(Shortcut, ReadsGermanAndEnglishNames) {
  struct Case {
    const char16_t* text;
    // Fields in order key, Ctrl, Shift, Alt; omitted flags are false and letters are stored in
    // upper case.
    Shortcut expected;
  } cases[] = {
      {u"F5", {0x74}},
      {u"f12", {0x7B}},
      {u"F24", {0x87}},
      {u"Strg+S", {'S', true}},
      {u"ctrl+shift+F1", {0x70, true, true}},
      {u"Umschalt+Tab", {kKeyTab, false, true}},
      {u"Alt+x", {'X', false, false, true}},
      {u"Entf", {kKeyDelete}},
      {u"Del", {kKeyDelete}},
      {u"Escape", {kKeyEscape}},
      {u"Eingabe", {kKeyReturn}},
      {u"Strg+Umsch+Pos1", {kKeyHome, true, true}},
      {u"7", {'7'}},
  };
  for (const Case& c : cases) {
    auto parsed = ParseShortcut(c.text);
    ASSERT_TRUE(parsed) << std::u16string(c.text).size();
    EXPECT_EQ(*parsed, c.expected);
  }
}

TEST(Shortcut, RefusesWhatIsNoKey) {
  // Modifiers must come before a key, and function keys run only from F1 to F24.
  for (const char16_t* text :
       {u"", u"F0", u"F25", u"F5x", u"Strg+", u"Super+S", u"S+Strg", u"ÄÖ", u"+", u"F-1"})
    EXPECT_FALSE(ParseShortcut(text)) << std::u16string(text).size();
}

TEST(Shortcut, MenuTextIsGermanAndReadsBack) {
  EXPECT_EQ(ShortcutText({0x74}), u"F5");
  EXPECT_EQ(ShortcutText({'S', true, true}), u"Strg+Umschalt+S");
  EXPECT_EQ(ShortcutText({kKeyDelete, false, false, true}), u"Alt+Entf");
  // Each text parses and prints back unchanged, so the printed order is Strg, Umschalt, Alt.
  for (const char16_t* text : {u"F8", u"Strg+O", u"Umschalt+Entf", u"Strg+Alt+Pos1", u"Einfg"}) {
    auto parsed = ParseShortcut(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(ShortcutText(*parsed), text);
  }
}

}  // namespace
}  // namespace zn::ui
