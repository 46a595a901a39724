#pragma once
// A top-level window of the program: dialog or main window, modal or modeless, fixed or sizeable,
// scaled to the screen's DPI, in the system's dialog font and the application's style. It owns
// the keyboard handling of a careful Windows dialog: Tab order, "&" accelerators, Enter for the
// default button, Escape for the cancel button, shortcuts of its menu.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/Container.h"
#include "ui/portable/ModalResult.h"
#include "ui/portable/Palette.h"
#include "ui/portable/Shortcut.h"

namespace zn::ui {

class Button;
class MainMenu;
class SideMenu;
class Timer;
class Tooltips;

enum class FormBorder {
  Dialog,    // fixed size, close button only
  Single,    // fixed size, minimise and close buttons (a main window)
  Sizeable,  // resizable, minimise, maximise and close buttons
  None,      // no frame and no caption (wait windows)
};

enum class FormPosition { OwnerCenter, ScreenCenter, Manual };

struct FormOptions {
  std::u16string caption{};
  Size clientSize{};  // design pixels
  FormBorder border = FormBorder::Dialog;
  FormPosition position = FormPosition::OwnerCenter;
  Point location{};      // FormPosition::Manual: the top-left corner on the screen (pixels)
  Size minClientSize{};  // Sizeable: the smallest client area (design pixels)
  bool showInTaskbar = false;
  int dpi = 0;  // 0: the screen's; tests and captures may choose 144 or 192
};

// Places on the form that take their colour from the style.
enum class ColorRole {
  Window,
  WindowText,
  Input,
  InputText,
  Header,
  HeaderText,
  Menu,
  MenuText,
  MenuSelected,
  MenuSelectedText,
  Link,
  Notice,
  GrayText,
};

class Form : public Container {
 public:
  Form(Form* owner, std::u16string name, const FormOptions& options);
  ~Form() override;

  static Form* FromHandle(HWND hwnd);
  Form* Owner() const { return owner_; }

  // --- Showing and closing
  void Show();
  void Hide();
  // On the task bar only, without taking the focus (a window during an unattended run).
  void ShowMinimized();
  // Shows the form and handles messages until a modal result is set; the other windows of the
  // program are disabled meanwhile.
  ModalResult ShowModal();
  bool IsModal() const { return modal_; }
  ModalResult GetModalResult() const { return modalResult_; }
  // Ends a modal form (after onCloseQuery agrees).
  void SetModalResult(ModalResult result);
  // As the close button: asks onCloseQuery, then ends the modal loop or hides the form.
  void Close();
  // The program ends (quit message) when this form is closed.
  void SetQuitOnClose(bool quit) { quitOnClose_ = quit; }

  std::function<void()> onShow;        // each time the form becomes visible
  std::function<bool()> onCloseQuery;  // false keeps the form open
  std::function<void()> onClose;
  std::function<void()> onResize;
  std::function<void()> onStyleChanged;  // after the form took another style

  // A private window message to the form itself (for example "run after the window is on screen").
  void OnMessage(UINT message, std::function<void(WPARAM, LPARAM)> handler);
  void PostToSelf(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // --- Size and scale
  int Dpi() const { return dpi_; }
  int Scale(int designPixels) const;
  Rect Scale(const Rect& design) const;
  void SetClientSize(Size size);

  // --- Keyboard
  // Enter presses the default button (unless another button has the focus); Escape the cancel button.
  void SetDefaultButton(Button* button);
  void SetCancelButton(Button* button);
  Button* DefaultButton() const { return defaultButton_; }
  Button* CancelButton() const { return cancelButton_; }
  // The control that gets the focus when the form is shown.
  void SetActiveControl(Control* control) { activeControl_ = control; }
  // A key combination of the whole form, besides those of its menu.
  void AddShortcut(const Shortcut& shortcut, std::function<void()> action);
  // The menu bar; its shortcuts work whether the bar is shown or not.
  void SetMainMenu(MainMenu* menu, bool showBar);
  MainMenu* GetMainMenu() const { return menu_; }
  void ShortcutsChanged();
  // Moves the focus to the next (or previous) control in Tab order.
  void FocusNextControl(bool backwards = false);

  // --- Components by name
  Component* FindComponent(std::u16string_view name) const;
  template <class T>
  T* Find(std::u16string_view name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }
  std::vector<Component*> Components() const;
  void AddComponent(Component& component);
  void RemoveComponent(Component& component);

  // --- Style, fonts, colours
  const Palette& GetPalette() const { return *palette_; }
  void SetPalette(const Palette& palette);
  Color RoleColor(ColorRole role) const;
  // The colour to paint: the control's own, or the role's when it is the default.
  Color Resolve(Color requested, ColorRole role) const;
  HFONT FontFor(const FontStyle& style);
  HBRUSH BrushFor(Color color);
  Tooltips& Hints();

  // --- Used by the library
  bool PreTranslate(MSG& message);
  int NewControlId(Control& control);
  void ForgetControlId(int id);
  void FocusMoved(HWND focus);
  void AddTimer(Timer& timer, int& id);
  void RemoveTimer(int id);
  void AddSideMenu(SideMenu& menu) { sideMenus_.push_back(&menu); }
  void RemoveSideMenu(SideMenu& menu);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  Color SurfaceColor() const override;

 private:
  void CreateFormWindow(const FormOptions& options);
  void PlaceOnScreen(const FormOptions& options);
  void FitIntoWorkArea();
  void RestoreFocus();
  bool HandleCommand(WPARAM wParam, LPARAM lParam);
  void HandleEscape();
  void ClickDefaultOrFocused(int id);
  void UpdateDefaultLook(HWND focus);
  void RebuildAccelerators();
  bool ModalLoopShouldEnd();
  void FreeGdiObjects();

  Form* owner_ = nullptr;
  int dpi_ = 96;
  FormBorder border_ = FormBorder::Dialog;
  Size minClientSize_;
  Size designedFrame_;  // the window's size for the designed client area at this DPI
  const Palette* palette_ = nullptr;
  bool modal_ = false;
  bool quitOnClose_ = false;
  bool closing_ = false;
  ModalResult modalResult_ = ModalResult::None;

  std::vector<Component*> components_;
  std::map<int, Control*> controlIds_;
  int nextControlId_ = 1000;
  std::map<int, Timer*> timers_;
  int nextTimerId_ = 1;
  std::map<UINT, std::function<void(WPARAM, LPARAM)>> messageHandlers_;
  std::vector<SideMenu*> sideMenus_;

  Button* defaultButton_ = nullptr;
  Button* cancelButton_ = nullptr;
  Control* activeControl_ = nullptr;
  HWND savedFocus_ = nullptr;

  MainMenu* menu_ = nullptr;
  struct FormShortcut {
    Shortcut shortcut;
    std::function<void()> action;
  };
  std::vector<FormShortcut> shortcuts_;
  HACCEL accelerators_ = nullptr;

  std::vector<std::pair<FontStyle, HFONT>> fonts_;
  std::map<uint32_t, HBRUSH> brushes_;
  std::unique_ptr<Tooltips> hints_;
};

}  // namespace zn::ui
