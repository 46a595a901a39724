#pragma once
// Works a form of the program as a user would, finding its controls by name: clicks, typing,
// ticking, choosing, keys; and reads what the user would see. For GUI tests in the program's own
// process (under Wine on a virtual display). Anything the user could not do (clicking a disabled
// or hidden control, a name the form does not have) throws DriverError.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Locale.h"
#include "ui/Form.h"

namespace zn::ui {

class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UiDriver {
 public:
  explicit UiDriver(Form& form) : form_(form) {}
  Form& GetForm() const { return form_; }

  // --- Finding
  Component& Find(std::u16string_view name) const;
  template <class T>
  T& Get(std::u16string_view name) const {
    auto* found = dynamic_cast<T*>(&Find(name));
    if (!found) throw DriverError("component of another kind: " + Utf8(name));
    return *found;
  }
  bool Has(std::u16string_view name) const { return form_.FindComponent(name) != nullptr; }

  // --- Acting
  // Puts the focus into the control, as a click into a field does.
  void Focus(std::u16string_view name);
  // Buttons, check boxes, radio buttons, links, side-menu entries, pictures.
  void Click(std::u16string_view name);
  // Clicks a check box or radio button when its state differs.
  void SetChecked(std::u16string_view name, bool checked);
  // Focuses the field, selects its text and types over it.
  void Type(std::u16string_view name, std::u16string_view text);
  // Chooses a row of a list or combo box, a row of a list view, a tab of a page control.
  void Select(std::u16string_view name, int index);
  void Select(std::u16string_view name, std::u16string_view text);
  // Clicks the check box of a row of a list box.
  void TickRow(std::u16string_view name, int row, bool checked);
  void ClickColumn(std::u16string_view name, int column);
  void SetDate(std::u16string_view name, const platform::DateTime& value);
  // A menu entry, as chosen with the mouse.
  void ChooseMenu(std::u16string_view name);
  // Keys as on the keyboard, to the active window: "F5", "Alt+S", "Escape", "Umschalt+Tab".
  void PressKeys(std::u16string_view keys);
  void FireTimer(std::u16string_view name);

  // --- Reading
  std::u16string Caption(std::u16string_view name) const;
  // The user can reach it: enabled with all its parents (menu entries: enabled and shown).
  bool IsEnabled(std::u16string_view name) const;
  // On screen: visible with all its parents (menu entries: in the menu).
  bool IsVisible(std::u16string_view name) const;
  bool IsChecked(std::u16string_view name) const;
  bool IsDefault(std::u16string_view name) const;
  int SelectedIndex(std::u16string_view name) const;
  std::u16string SelectedText(std::u16string_view name) const;
  std::vector<std::u16string> Items(std::u16string_view name) const;
  // The text colour the control paints with now.
  Color TextColor(std::u16string_view name) const;
  Color RowColor(std::u16string_view name, int row) const;
  bool RowChecked(std::u16string_view name, int row) const;
  std::u16string Hint(std::u16string_view name) const;
  // The text of a menu entry as the menu shows it, with its shortcut ("Daten &sichern...\tF5").
  std::u16string MenuText(std::u16string_view name) const;
  std::u16string FocusedName() const;
  // Names of the controls in the order Tab visits them, from the first.
  std::vector<std::u16string> TabOrder() const;
  // Where the control is, in pixels of the form's client area.
  Rect PlacedRect(std::u16string_view name) const;

  // --- Waiting
  void Pump();
  bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

  static std::string Utf8(std::u16string_view text);

 private:
  Control& UsableControl(std::u16string_view name) const;
  Form& form_;
};

}  // namespace zn::ui
