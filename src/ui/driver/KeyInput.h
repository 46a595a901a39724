#pragma once
// Keys pressed as on the keyboard: the input goes through the system's input queue to the active
// window, the message loop, the shortcuts and the dialog keys.

#include <cstdint>

#include "ui/portable/Shortcut.h"

namespace zn::ui {

// Presses and releases the key with its modifiers, then handles the messages it caused.
void PressKeyboardKey(const Shortcut& key);
// Handles messages until the input queue has been empty for a moment.
void SettleInput();

}  // namespace zn::ui
