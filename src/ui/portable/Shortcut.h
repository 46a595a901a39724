#pragma once
// Keyboard shortcuts of menu entries and forms ("F5", "Strg+S", "Umschalt+Entf").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zn::ui {

// Virtual-key codes (the values Windows uses).
inline constexpr uint16_t kKeyBack = 0x08, kKeyTab = 0x09, kKeyReturn = 0x0D, kKeyEscape = 0x1B,
                          kKeySpace = 0x20, kKeyPageUp = 0x21, kKeyPageDown = 0x22, kKeyEnd = 0x23,
                          kKeyHome = 0x24, kKeyLeft = 0x25, kKeyUp = 0x26, kKeyRight = 0x27, kKeyDown = 0x28,
                          kKeyInsert = 0x2D, kKeyDelete = 0x2E, kKeyF1 = 0x70;

struct Shortcut {
  uint16_t key = 0;  // virtual-key code; letters and digits are their upper-case character
  bool ctrl = false, shift = false, alt = false;
  bool operator==(const Shortcut&) const = default;
};

// Reads "F5", "Strg+S", "Ctrl+Shift+F1", "Alt+X", "Entf", "Esc", "Eingabe"; German and English
// key and modifier names, any case. nullopt for anything else.
std::optional<Shortcut> ParseShortcut(std::u16string_view text);
// The text a German menu shows for the shortcut: "Strg+Umschalt+S", "F5", "Entf".
std::u16string ShortcutText(const Shortcut& shortcut);

}  // namespace zn::ui
