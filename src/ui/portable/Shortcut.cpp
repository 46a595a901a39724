/*
 * Converts between shortcut text and Shortcut values. Parsing splits the text at "+", applies each
 * leading part as a modifier and reads the last part as a key through the shared name table.
 * Formatting writes the modifiers in a fixed order with German names, so "ctrl+shift+s" comes back
 * as "Strg+Umschalt+S".
 */
#include "ui/portable/Shortcut.h"

#include <array>

#include "text/Case.h"
#include "text/Numbers.h"

namespace zn::ui {

namespace {

struct KeyName {
  std::u16string_view name;  // the German name, shown in menus
  std::u16string_view english;
  uint16_t key;
};

// Each key has one German and one English name; lookups accept both, and formatting uses only the
// German one.
constexpr std::array<KeyName, 15> kKeyNames{{
    {u"Rück", u"Backspace", kKeyBack},
    {u"Tab", u"Tab", kKeyTab},
    {u"Eingabe", u"Enter", kKeyReturn},
    {u"Esc", u"Escape", kKeyEscape},
    {u"Leer", u"Space", kKeySpace},
    {u"Bild auf", u"PageUp", kKeyPageUp},
    {u"Bild ab", u"PageDown", kKeyPageDown},
    {u"Ende", u"End", kKeyEnd},
    {u"Pos1", u"Home", kKeyHome},
    {u"Links", u"Left", kKeyLeft},
    {u"Oben", u"Up", kKeyUp},
    {u"Rechts", u"Right", kKeyRight},
    {u"Unten", u"Down", kKeyDown},
    {u"Einfg", u"Insert", kKeyInsert},
    {u"Entf", u"Del", kKeyDelete},
}};

std::optional<uint16_t> KeyOf(std::u16string_view name) {
  if (name.size() == 1) {
    char16_t c = text::UpperChar(name[0]);
    // Letters come back upper case, so "s" and "S" give the same key; every other single character
    // is refused.
    if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return c;
    return std::nullopt;
  }
  if (name.size() >= 2 && name.size() <= 3 && (name[0] == u'F' || name[0] == u'f')) {
    int number = 0;
    // A non-digit sets -100, which stays negative over the at most two characters left, so "Fx"
    // falls through to the names. "F12" gives 12, while "F0" and "F25" fail the range check.
    for (char16_t c : name.substr(1)) number = c >= u'0' && c <= u'9' ? number * 10 + (c - u'0') : -100;
    if (number >= 1 && number <= 24) return static_cast<uint16_t>(kKeyF1 + number - 1);
  }
  for (const KeyName& k : kKeyNames)
    if (text::EqualsNoCase(name, k.name) || text::EqualsNoCase(name, k.english)) return k.key;
  // These aliases are outside the table: they are accepted when reading but never produced by
  // ShortcutText.
  if (text::EqualsNoCase(name, u"Delete")) return kKeyDelete;
  if (text::EqualsNoCase(name, u"Return")) return kKeyReturn;
  return std::nullopt;
}

bool ApplyModifier(std::u16string_view name, Shortcut& shortcut) {
  // The assignment yields true, so a known modifier reports success; naming the same modifier
  // twice is accepted.
  if (text::EqualsNoCase(name, u"Strg") || text::EqualsNoCase(name, u"Ctrl")) return shortcut.ctrl = true;
  if (text::EqualsNoCase(name, u"Umschalt") || text::EqualsNoCase(name, u"Umsch") ||
      text::EqualsNoCase(name, u"Shift"))
    return shortcut.shift = true;
  if (text::EqualsNoCase(name, u"Alt")) return shortcut.alt = true;
  return false;
}

}  // namespace

std::optional<Shortcut> ParseShortcut(std::u16string_view text) {
  Shortcut shortcut;
  // Split at "+"; the last part is the key (a lone "+" key is not supported).
  size_t start = 0;
  for (size_t plus = text.find(u'+'); plus != std::u16string_view::npos; plus = text.find(u'+', start)) {
    if (!ApplyModifier(text.substr(start, plus - start), shortcut)) return std::nullopt;
    start = plus + 1;
  }
  // An empty last part, as in "Strg+", matches no key and fails.
  auto key = KeyOf(text.substr(start));
  if (!key) return std::nullopt;
  shortcut.key = *key;
  return shortcut;
}

std::u16string ShortcutText(const Shortcut& shortcut) {
  std::u16string text;
  if (shortcut.ctrl) text += u"Strg+";
  if (shortcut.shift) text += u"Umschalt+";
  if (shortcut.alt) text += u"Alt+";
  if (shortcut.key >= kKeyF1 && shortcut.key < kKeyF1 + 24)
    return text + u"F" + text::IntText(shortcut.key - kKeyF1 + 1);
  for (const KeyName& k : kKeyNames)
    if (k.key == shortcut.key) return text + std::u16string(k.name);
  // Any other key is written as the character of its code, which gives letters and digits as
  // themselves.
  return text + static_cast<char16_t>(shortcut.key);
}

}  // namespace zn::ui
