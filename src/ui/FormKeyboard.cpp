// The keyboard of a form: dialog keys, default and cancel buttons, focus, shortcuts.
#include <windows.h>

#include <commctrl.h>

#include "ui/Button.h"
#include "ui/FlatButton.h"
#include "ui/Form.h"
#include "ui/MainMenu.h"
#include "ui/SideMenu.h"

namespace zn::ui {

namespace {

// Menu items keep their own identifiers, while form shortcuts get 40000 plus their index in
// shortcuts_. HandleCommand subtracts the base to find the action, so the third shortcut added is
// command 40002.
constexpr int kShortcutCommandBase = 40000;

// Candidates for the focus must still exist, lie inside this form, and be visible and enabled.
// RestoreFocus relies on this because a handle saved earlier may have been destroyed or disabled
// since.
bool CanTakeFocus(HWND hwnd, HWND form) {
  return hwnd && IsWindow(hwnd) && IsChild(form, hwnd) && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

// FVIRTKEY is always set, so the key is read as a virtual-key code rather than a character.
BYTE ModifierFlags(const Shortcut& s) {
  return static_cast<BYTE>(FVIRTKEY | (s.ctrl ? FCONTROL : 0) | (s.shift ? FSHIFT : 0) | (s.alt ? FALT : 0));
}

}  // namespace

// The order decides who wins a key. Accelerators (menu and form shortcuts) come first, then the
// control under the message, then the dialog keys (Tab, arrows, Enter, Escape, "&" letters). A
// true result means the message was used up. Non-key messages also pass through IsDialogMessageW.
bool Form::PreTranslate(MSG& message) {
  if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
    if (accelerators_ && TranslateAcceleratorW(Handle(), accelerators_, &message)) return true;
    if (Control* control = Control::FromHandle(message.hwnd); control && control->PreTranslateKey(message))
      return true;
  }
  return IsDialogMessageW(Handle(), &message) != FALSE;
}

bool Form::HandleCommand(WPARAM wParam, LPARAM lParam) {
  // Commands from child windows carry their handle and go back to them (Container).
  if (lParam != 0) return false;
  // Only the low word is read, so a menu click and its accelerator run the same path.
  int id = LOWORD(wParam);
  if (id == IDCANCEL) {
    HandleEscape();
    return true;
  }
  if (id == IDOK) return true;  // Enter on a form without a default button
  if (menu_ && menu_->HandleCommand(id)) return true;
  // The range is [40000, 40000 + count). Menu commands were asked first, so a menu identifier in
  // this range would win.
  if (id >= kShortcutCommandBase && id < kShortcutCommandBase + static_cast<int>(shortcuts_.size())) {
    if (auto& action = shortcuts_[id - kShortcutCommandBase].action) action();
    return true;
  }
  // Any other identifier is taken as a control's. Unknown identifiers are ignored there, but the
  // command still counts as handled.
  ClickDefaultOrFocused(id);
  return true;
}

// Enter on a default or focused button that sits inside a panel arrives with its identifier only.
void Form::ClickDefaultOrFocused(int id) {
  // controlIds_ holds the identifiers handed out by NewControlId.
  auto it = controlIds_.find(id);
  if (it == controlIds_.end()) return;
  // Only Button and FlatButton react. Another control with this identifier does nothing.
  if (auto* button = dynamic_cast<Button*>(it->second))
    button->Click();
  else if (auto* flat = dynamic_cast<FlatButton*>(it->second))
    flat->Click();
}

void Form::HandleEscape() {
  // Escape closes the first open side menu, in the order they were registered, and stops there.
  // Only when none is open is the cancel button clicked. With no cancel button set, nothing
  // happens.
  for (SideMenu* menu : sideMenus_) {
    if (menu->IsOpen()) {
      menu->Close();
      return;
    }
  }
  if (cancelButton_) cancelButton_->Click();
}

void Form::SetDefaultButton(Button* button) {
  defaultButton_ = button;
  // Restyle at once with the current focus, so the default frame appears without waiting for a
  // focus change.
  UpdateDefaultLook(GetFocus());
}

void Form::SetCancelButton(Button* button) {
  cancelButton_ = button;
}

void Form::FocusMoved(HWND focus) {
  // Kept so that RestoreFocus can return to this control later.
  savedFocus_ = focus;
  UpdateDefaultLook(focus);
}

// A focused push button shows itself as the default; otherwise the form's default button does.
void Form::UpdateDefaultLook(HWND focus) {
  // A null focus, or focus on a control that is not a Button, gives nullptr, which hands the
  // default look to defaultButton_.
  auto* focusedButton = dynamic_cast<Button*>(Control::FromHandle(focus));
  for (Component* component : components_) {
    auto* button = dynamic_cast<Button*>(component);
    if (!button) continue;
    // At most one button gets true: the focused button, or else the default button. Every other
    // button is set to false.
    button->ShowAsDefault(button == focusedButton || (!focusedButton && button == defaultButton_));
  }
}

// Fallback chain: the last focused control, then the active control, then the first Tab stop.
// GetNextDlgTabItem can return nothing usable, hence the final check.
void Form::RestoreFocus() {
  HWND target = nullptr;
  if (CanTakeFocus(savedFocus_, Handle()))
    target = savedFocus_;
  else if (activeControl_ && CanTakeFocus(activeControl_->Handle(), Handle()))
    target = activeControl_->Handle();
  else
    target = GetNextDlgTabItem(Handle(), nullptr, FALSE);
  if (target && CanTakeFocus(target, Handle())) ::SetFocus(target);
}

void Form::FocusNextControl(bool backwards) {
  HWND focus = GetFocus();
  // If the focus is outside this form or null, the search starts from the beginning of the Tab
  // order.
  HWND next = GetNextDlgTabItem(Handle(), IsChild(Handle(), focus) ? focus : nullptr, backwards);
  // A form with one Tab stop or none leaves the focus where it is.
  if (!next || next == focus) return;
  // Fields that report DLGC_HASSETSEL get their whole text selected, as Tab does in a dialog.
  if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(next, EM_SETSEL, 0, -1);
  ::SetFocus(next);
}

void Form::AddShortcut(const Shortcut& shortcut, std::function<void()> action) {
  shortcuts_.push_back(FormShortcut{shortcut, std::move(action)});
  RebuildAccelerators();
}

void Form::SetMainMenu(MainMenu* menu, bool showBar) {
  menu_ = menu;
  HWND hwnd = Handle();
  // With showBar false the bar is removed, but the menu's shortcuts stay active, because
  // RebuildAccelerators reads menu_ regardless of the bar.
  HMENU bar = menu && showBar ? menu->Handle() : nullptr;
  if (GetMenu(hwnd) != bar) SetMenu(hwnd, bar);
  RebuildAccelerators();
}

void Form::ShortcutsChanged() {
  // A shown bar whose handle no longer matches the menu's is attached again. A hidden bar stays
  // hidden.
  if (menu_ && GetMenu(Handle()) && GetMenu(Handle()) != menu_->Handle()) SetMenu(Handle(), menu_->Handle());
  RebuildAccelerators();
}

void Form::RebuildAccelerators() {
  // The whole table is rebuilt on every change. When there are no entries, accelerators_ stays
  // null and PreTranslate skips the lookup.
  if (accelerators_) DestroyAcceleratorTable(accelerators_);
  accelerators_ = nullptr;
  std::vector<ACCEL> table;
  if (menu_) {
    for (const auto& [shortcut, id] : menu_->Shortcuts())
      table.push_back(ACCEL{ModifierFlags(shortcut), shortcut.key, static_cast<WORD>(id)});
  }
  for (size_t i = 0; i < shortcuts_.size(); ++i) {
    const Shortcut& s = shortcuts_[i].shortcut;
    table.push_back(ACCEL{ModifierFlags(s), s.key, static_cast<WORD>(kShortcutCommandBase + i)});
  }
  if (!table.empty()) accelerators_ = CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
}

}  // namespace zn::ui
