#pragma once
// A menu that slides in from the left edge over the window (the side menu of the Windows 10
// layout, and the second side menu of its "Extras >>" entry). Its entries are large flat buttons;
// choosing one closes the menu and runs the entry. Escape closes it too.

#include <functional>
#include <memory>
#include <vector>

#include "ui/Container.h"
#include "ui/FlatButton.h"

namespace zn::ui {

class SideMenu;

// An entry of a side menu; choosing it closes the menu first.
class SideMenuEntry : public FlatButton {
 public:
  SideMenuEntry(SideMenu& menu, std::u16string name, const Rect& bounds, std::u16string_view caption);
  void Click() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  SideMenu& menu_;
};

class SideMenu : public Container {
 public:
  // The menu covers the form's client area from `top` down; width in design pixels.
  SideMenu(Form& form, std::u16string name, int top, int width);
  ~SideMenu() override;

  std::function<void()> onOpened, onClosed;

  SideMenuEntry& AddEntry(std::u16string name, std::u16string_view caption, std::function<void()> action);
  // The height its entries take, in design pixels: the form must leave it that much room.
  int EntriesHeight() const;
  void Open();
  void Close();
  void Toggle() { IsOpen() ? Close() : Open(); }
  bool IsOpen() const { return open_; }
  // The menu is still sliding.
  bool IsMoving() const { return !steps_.empty(); }
  // Milliseconds between the steps of the slide; 0 opens and closes at once.
  void SetAnimationDelay(int milliseconds) { delay_ = milliseconds; }
  Color SurfaceColor() const override;
  Color SurfaceTextColor() const override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Slide(bool opening);
  void Step();
  std::vector<std::unique_ptr<SideMenuEntry>> entries_;
  std::vector<int> steps_;
  bool open_ = false;
  int delay_ = 15;
  int top_;
  HWND focusBefore_ = nullptr;
};

}  // namespace zn::ui
