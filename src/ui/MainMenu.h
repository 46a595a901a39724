#pragma once
// The menu bar of a form with its entries, separators and shortcuts ("Daten &sichern..." F5).
// Hidden entries leave the menu and their shortcuts stop working.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <windows.h>

#include "ui/Component.h"
#include "ui/portable/Shortcut.h"

namespace zn::ui {

class Form;
class MainMenu;

class MenuItem : public Component {
 public:
  MenuItem(MainMenu& menu, std::u16string name, std::u16string_view caption, std::function<void()> action);
  ~MenuItem() override;

  // A sub-entry; shortcut as "F5" or "Strg+S" (empty: none).
  MenuItem& Add(std::u16string name, std::u16string_view caption, std::function<void()> action = {},
                std::u16string_view shortcut = {});
  void AddSeparator();

  const std::u16string& Caption() const { return caption_; }
  void SetCaption(std::u16string_view caption);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  const std::optional<Shortcut>& GetShortcut() const { return shortcut_; }
  const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }
  bool IsSeparator() const { return separator_; }
  int CommandId() const { return id_; }
  // As the user's choice: nothing while the entry is hidden or disabled.
  void Click();

 private:
  friend class MainMenu;
  MainMenu& menu_;
  std::u16string caption_;
  std::function<void()> action_;
  std::optional<Shortcut> shortcut_;
  std::vector<std::unique_ptr<MenuItem>> items_;
  bool visible_ = true;
  bool enabled_ = true;
  bool separator_ = false;
  int id_ = 0;
};

class MainMenu {
 public:
  explicit MainMenu(Form& owner);
  ~MainMenu();
  MainMenu(const MainMenu&) = delete;
  MainMenu& operator=(const MainMenu&) = delete;

  // An entry of the bar ("&Programm").
  MenuItem& AddTop(std::u16string name, std::u16string_view caption);
  HMENU Handle() const { return menu_; }
  Form& OwnerForm() const { return owner_; }

  // Used by the form: the shortcuts of the visible entries, and running a chosen entry.
  std::vector<std::pair<Shortcut, int>> Shortcuts() const;
  bool HandleCommand(int id);
  // Builds the menu again after a change of entries.
  void Rebuild();
  int NewCommandId() { return nextId_++; }

 private:
  Form& owner_;
  HMENU menu_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> top_;
  int nextId_ = 30000;
};

}  // namespace zn::ui
