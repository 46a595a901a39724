/*
 * Keeps a tree of MenuItem objects and rebuilds the whole Win32 menu bar from it after each
 * change: new entries, captions, visibility and enabled state all call MainMenu::Rebuild. Each
 * item takes a command id from the menu and registers with the owner form. HandleCommand finds an
 * item by id anywhere in the tree and clicks it, and Shortcuts lists the shortcuts of visible
 * items.
 */
#include "ui/MainMenu.h"

#include "platform/win32/Wide.h"
#include "ui/Form.h"

namespace zn::ui {

namespace {

std::wstring MenuText(const MenuItem& item) {
  std::u16string text = item.Caption();
  // Text after a tab is shown right-aligned in the menu.
  if (item.GetShortcut()) text += u"\t" + ShortcutText(*item.GetShortcut());
  return platform::Wide(text);
}

void AppendItems(HMENU menu, const std::vector<std::unique_ptr<MenuItem>>& items);

void AppendItem(HMENU menu, const MenuItem& item) {
  if (item.IsSeparator()) {
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    return;
  }
  UINT flags = MF_STRING | (item.Enabled() ? 0 : MF_GRAYED);
  // An item without children becomes a command carrying its id; an item with children becomes a
  // popup, built recursively.
  if (item.Items().empty()) {
    AppendMenuW(menu, flags, item.CommandId(), MenuText(item).c_str());
    return;
  }
  HMENU popup = CreatePopupMenu();
  AppendItems(popup, item.Items());
  AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(popup), MenuText(item).c_str());
}

void CollectShortcuts(const std::vector<std::unique_ptr<MenuItem>>& items,
                      std::vector<std::pair<Shortcut, int>>& out);

MenuItem* FindById(const std::vector<std::unique_ptr<MenuItem>>& items, int id);

}  // namespace

// --- Entries

MenuItem::MenuItem(MainMenu& menu, std::u16string name, std::u16string_view caption,
                   std::function<void()> action)
    : Component(std::move(name)), menu_(menu), caption_(caption), action_(std::move(action)) {
  id_ = menu_.NewCommandId();
  menu_.OwnerForm().AddComponent(*this);
}

MenuItem::~MenuItem() {
  menu_.OwnerForm().RemoveComponent(*this);
}

MenuItem& MenuItem::Add(std::u16string name, std::u16string_view caption, std::function<void()> action,
                        std::u16string_view shortcut) {
  items_.push_back(std::make_unique<MenuItem>(menu_, std::move(name), caption, std::move(action)));
  if (!shortcut.empty()) items_.back()->shortcut_ = ParseShortcut(shortcut);
  menu_.Rebuild();
  return *items_.back();
}

void MenuItem::AddSeparator() {
  // A separator is still a full MenuItem with its own command id.
  items_.push_back(std::make_unique<MenuItem>(menu_, u"", u"-", nullptr));
  items_.back()->separator_ = true;
  menu_.Rebuild();
}

void MenuItem::SetCaption(std::u16string_view caption) {
  caption_ = caption;
  menu_.Rebuild();
}

void MenuItem::SetVisible(bool visible) {
  visible_ = visible;
  menu_.Rebuild();
}

void MenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  menu_.Rebuild();
}

void MenuItem::Click() {
  // Shortcuts to disabled items also end here and do nothing.
  if (visible_ && enabled_ && action_) action_();
}

// --- The bar

MainMenu::MainMenu(Form& owner) : owner_(owner) {
  Rebuild();
}

MainMenu::~MainMenu() {
  // top_ is cleared while the form still exists, because each item's destructor unregisters from
  // it.
  if (owner_.GetMainMenu() == this) owner_.SetMainMenu(nullptr, false);
  top_.clear();
  if (menu_) DestroyMenu(menu_);
}

MenuItem& MainMenu::AddTop(std::u16string name, std::u16string_view caption) {
  top_.push_back(std::make_unique<MenuItem>(*this, std::move(name), caption, nullptr));
  Rebuild();
  return *top_.back();
}

void MainMenu::Rebuild() {
  HMENU old = menu_;
  menu_ = CreateMenu();
  AppendItems(menu_, top_);
  // The new menu is put on the window only when the old one is the window's current menu; a menu
  // that is not attached is just rebuilt.
  bool attached = owner_.Handle() && GetMenu(owner_.Handle()) == old && old;
  if (attached) {
    SetMenu(owner_.Handle(), menu_);
    DrawMenuBar(owner_.Handle());
  }
  // The old menu and its popups are destroyed only after the swap.
  if (old) DestroyMenu(old);
  // The form reads the shortcuts again only for its active main menu.
  if (owner_.GetMainMenu() == this) owner_.ShortcutsChanged();
}

std::vector<std::pair<Shortcut, int>> MainMenu::Shortcuts() const {
  std::vector<std::pair<Shortcut, int>> shortcuts;
  CollectShortcuts(top_, shortcuts);
  return shortcuts;
}

bool MainMenu::HandleCommand(int id) {
  MenuItem* item = FindById(top_, id);
  if (!item) return false;
  item->Click();
  return true;
}

namespace {

void AppendItems(HMENU menu, const std::vector<std::unique_ptr<MenuItem>>& items) {
  for (const auto& item : items)
    if (item->Visible()) AppendItem(menu, *item);
}

void CollectShortcuts(const std::vector<std::unique_ptr<MenuItem>>& items,
                      std::vector<std::pair<Shortcut, int>>& out) {
  for (const auto& item : items) {
    // Children of a hidden item are skipped along with it, as AppendItems leaves them out of the
    // bar.
    if (!item->Visible()) continue;
    if (item->GetShortcut()) out.emplace_back(*item->GetShortcut(), item->CommandId());
    CollectShortcuts(item->Items(), out);
  }
}

MenuItem* FindById(const std::vector<std::unique_ptr<MenuItem>>& items, int id) {
  for (const auto& item : items) {
    // Searches depth-first and includes hidden items, whose Click then does nothing.
    if (item->CommandId() == id) return item.get();
    if (MenuItem* found = FindById(item->Items(), id)) return found;
  }
  return nullptr;
}

}  // namespace

}  // namespace zn::ui
