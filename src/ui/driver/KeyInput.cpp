/*
 * Builds one batch of synthetic key events for a shortcut, sends it through the system input
 * queue, then pumps messages until the queue stays empty.
 */
#include "ui/driver/KeyInput.h"

#include <windows.h>

#include <vector>

#include "ui/MessageLoop.h"

namespace zn::ui {

namespace {

INPUT KeyEvent(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

void PressKeyboardKey(const Shortcut& key) {
  std::vector<WORD> modifiers;
  if (key.ctrl) modifiers.push_back(VK_CONTROL);
  if (key.shift) modifiers.push_back(VK_SHIFT);
  if (key.alt) modifiers.push_back(VK_MENU);
  std::vector<INPUT> inputs;
  for (WORD m : modifiers) inputs.push_back(KeyEvent(m, false));
  inputs.push_back(KeyEvent(key.key, false));
  inputs.push_back(KeyEvent(key.key, true));
  // Modifiers go down first and come up in reverse order: Ctrl+Shift+S gives Ctrl, Shift, S down,
  // then S, Shift, Ctrl up.
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) inputs.push_back(KeyEvent(*it, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  SettleInput();
}

void SettleInput() {
  int quiet = 0;
  // Stops after three quiet rounds in a row, so about 15 ms at the least, or after 200 rounds with
  // a 5 ms sleep each.
  for (int round = 0; round < 200 && quiet < 3; ++round) {
    bool busy = GetQueueStatus(QS_ALLINPUT) != 0;
    ProcessMessages();
    quiet = busy ? 0 : quiet + 1;
    Sleep(5);
  }
}

}  // namespace zn::ui
