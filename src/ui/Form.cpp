/*
 * Implements the top-level window that owns a tree of controls. The constructor takes the DPI and
 * palette, then creates the window in its own class at the designed client size and places it on
 * screen. Show fits a sizeable form into the work area on its first showing. ShowModal disables
 * the thread's other windows and runs messages until a result is set and onCloseQuery accepts it.
 * The form keeps registries its children use (named components, control IDs, timers, side menus),
 * and WindowProc routes dialog keys, focus, timers, size limits and custom handlers.
 */
#include "ui/Form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/win32/Wide.h"
#include "text/Utf.h"
#include "ui/Button.h"
#include "ui/FlatButton.h"
#include "ui/MessageLoop.h"
#include "ui/Style.h"
#include "ui/Timer.h"
#include "ui/Tooltips.h"
#include "ui/UiSession.h"
#include "ui/portable/Dpi.h"

namespace zn::ui {

namespace {

struct WindowStyles {
  DWORD style, exStyle;
};

// Maps the border option to window styles. WS_CLIPCHILDREN keeps the form's painting off its
// children, and WS_EX_CONTROLPARENT lets dialog navigation reach into nested containers. An
// unowned form always gets WS_EX_APPWINDOW, and so does any form whose options ask to appear in
// the taskbar.
WindowStyles StylesFor(const FormOptions& options, bool owned) {
  WindowStyles s{WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
  switch (options.border) {
    case FormBorder::Dialog:
      s.style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
      s.exStyle |= WS_EX_DLGMODALFRAME;
      break;
    case FormBorder::Single:
      s.style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
      break;
    case FormBorder::Sizeable:
      s.style |= WS_OVERLAPPEDWINDOW;
      break;
    case FormBorder::None:
      s.style |= WS_POPUP | WS_BORDER;
      break;
  }
  if (options.showInTaskbar || !owned) s.exStyle |= WS_EX_APPWINDOW;
  return s;
}

// Returns the primary display's work area, which excludes the taskbar. If the query fails, the
// rectangle stays all zero.
RECT WorkArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

struct OtherWindows {
  HWND self;
  std::vector<HWND> disabled;
};

// Callback for EnumThreadWindows. It disables each visible, enabled window of the thread other
// than the form and records it, so that only those windows are enabled again later. Returning TRUE
// continues the enumeration.
BOOL CALLBACK DisableOther(HWND hwnd, LPARAM data) {
  auto* others = reinterpret_cast<OtherWindows*>(data);
  if (hwnd != others->self && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
    EnableWindow(hwnd, FALSE);
    others->disabled.push_back(hwnd);
  }
  return TRUE;
}

}  // namespace

Form::Form(Form* owner, std::u16string name, const FormOptions& options)
    : Container(std::move(name)), owner_(owner) {
  // form_ points to the form itself, so OwnerForm works the same for the form as for its controls.
  form_ = this;
  // A DPI of 0 or less in the options means the screen's DPI.
  dpi_ = options.dpi > 0 ? options.dpi : ScreenDpi();
  border_ = options.border;
  minClientSize_ = options.minClientSize;
  palette_ = &ApplicationPalette();
  // The window is created last, because CreateFormWindow scales the design size with dpi_.
  CreateFormWindow(options);
}

Form::~Form() {
  // Timers are killed while the window still exists, before DestroyHandle.
  for (auto& [id, timer] : timers_) KillTimer(Handle(), id);
  // The tooltips were created on the form's window, so they go before it.
  hints_.reset();
  DestroyHandle();
  if (accelerators_) DestroyAcceleratorTable(accelerators_);
  FreeGdiObjects();
}

Form* Form::FromHandle(HWND hwnd) {
  return dynamic_cast<Form*>(Control::FromHandle(hwnd));
}

void Form::CreateFormWindow(const FormOptions& options) {
  WindowStyles s = StylesFor(options, owner_ != nullptr);
  Size client = ScaleToDpi(options.clientSize, dpi_);
  RECT frame{0, 0, client.width, client.height};
  // Turns the scaled client size into the outer frame size for these styles.
  AdjustWindowRectEx(&frame, s.style, FALSE, s.exStyle);
  const wchar_t* windowClass = OwnWindowClass(L"ZnForm", CS_DBLCLKS);
  ownClass_ = true;
  HWND created =
      CreateWindowExW(s.exStyle, windowClass, platform::Wide(options.caption).c_str(), s.style, CW_USEDEFAULT,
                      CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                      owner_ ? owner_->Handle() : nullptr, nullptr, GetModuleHandleW(nullptr), this);
  // A form without a window cannot work, so a failed creation throws.
  if (!created) throw std::runtime_error("cannot create the form " + text::ToUtf8(Name()));
  // Windows makes a new window no larger than the screen. The controls are placed for the
  // designed size, so the form takes it until it is shown (FitIntoWorkArea).
  designedFrame_ = Size{frame.right - frame.left, frame.bottom - frame.top};
  SetWindowPos(Handle(), nullptr, 0, 0, designedFrame_.width, designedFrame_.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ApplyFont();
  PlaceOnScreen(options);
}

void Form::PlaceOnScreen(const FormOptions& options) {
  RECT window;
  GetWindowRect(Handle(), &window);
  int width = window.right - window.left, height = window.bottom - window.top;
  RECT area = WorkArea();
  RECT around = area;
  // The form centres on its owner only if the owner is visible; otherwise it centres on the work
  // area.
  if (options.position == FormPosition::OwnerCenter && owner_ && IsWindowVisible(owner_->Handle()))
    GetWindowRect(owner_->Handle(), &around);
  int left = around.left + ((around.right - around.left) - width) / 2;
  int top = around.top + ((around.bottom - around.top) - height) / 2;
  if (options.position == FormPosition::Manual) {
    left = options.location.x;
    top = options.location.y;
  }
  // Clamping keeps the frame inside the work area, and the left edge wins when the frame is wider.
  // For example, an area from 0 to 1920, width 800 and left 1500 gives 1120.
  left = std::max(static_cast<int>(area.left), std::min(left, static_cast<int>(area.right) - width));
  top = std::max(static_cast<int>(area.top), std::min(top, static_cast<int>(area.bottom) - height));
  SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// --- Showing and closing

// A sizeable form designed for a larger screen (or shown at a high DPI) takes the size of the work
// area; its anchored controls follow. Done when it is shown, once its controls exist.
void Form::FitIntoWorkArea() {
  RECT window;
  GetWindowRect(Handle(), &window);
  const RECT area = WorkArea();
  const int width = std::min(window.right - window.left, area.right - area.left);
  const int height = std::min(window.bottom - window.top, area.bottom - area.top);
  // The window already fits, so nothing moves.
  if (width == window.right - window.left && height == window.bottom - window.top) return;
  // std::clamp needs its low bound at or below its high bound. Width is at most the area's width,
  // so area.right - width is never below area.left.
  const int left = std::clamp(static_cast<int>(window.left), static_cast<int>(area.left),
                              static_cast<int>(area.right) - width);
  const int top = std::clamp(static_cast<int>(window.top), static_cast<int>(area.top),
                             static_cast<int>(area.bottom) - height);
  SetWindowPos(Handle(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::Show() {
  // Only the first showing fits the size, restores the focus and calls onShow. Showing a form that
  // is already visible just brings it to the front.
  bool wasVisible = IsWindowVisible(Handle());
  if (!wasVisible && border_ == FormBorder::Sizeable) FitIntoWorkArea();
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
  if (wasVisible) return;
  RestoreFocus();
  if (onShow) onShow();
}

void Form::ShowMinimized() {
  ShowWindow(Handle(), SW_SHOWMINNOACTIVE);
}

void Form::Hide() {
  ShowWindow(Handle(), SW_HIDE);
}

ModalResult Form::ShowModal() {
  if (modal_) throw std::logic_error("the form is already shown modally");
  OtherWindows others{Handle(), {}};
  EnumThreadWindows(GetCurrentThreadId(), DisableOther, reinterpret_cast<LPARAM>(&others));
  // Remembered so it can be activated again when the modal form goes.
  HWND previous = GetActiveWindow();
  modal_ = true;
  modalResult_ = ModalResult::None;
  // Resets any result or closing state left over from an earlier modal run.
  closing_ = false;

  // Whatever ends the loop (a result, the quit message, an error of a handler), the other windows
  // come back before this one goes.
  struct Restore {
    Form& form;
    OtherWindows& others;
    HWND previous;
    // Runs on a normal return and when a handler throws. The windows disabled before the loop are
    // enabled again before this form hides.
    ~Restore() {
      for (HWND hwnd : others.disabled)
        if (IsWindow(hwnd)) EnableWindow(hwnd, TRUE);
      form.Hide();
      // The previous window is reactivated only if it still exists and is visible.
      if (previous && IsWindow(previous) && IsWindowVisible(previous)) SetActiveWindow(previous);
      form.modal_ = false;
    }
  } restore{*this, others, previous};

  Show();
  while (!ModalLoopShouldEnd()) {
    // When HandleNextMessage reports false, the modal result becomes Cancel.
    if (!HandleNextMessage()) {
      modalResult_ = ModalResult::Cancel;
      break;
    }
  }
  ModalResult result = modalResult_;
  // onClose runs before Restore does its work, so the other windows are still disabled and this
  // form is still shown.
  if (onClose) onClose();
  return result;
}

bool Form::ModalLoopShouldEnd() {
  // If the window is gone, the loop ends at once.
  if (!IsWindow(Handle())) return true;
  if (modalResult_ == ModalResult::None) return false;
  // A set result ends the loop unless onCloseQuery refuses it. Close has already asked
  // onCloseQuery and sets closing_, so it is not asked twice. A refusal clears the result and the
  // loop goes on.
  if (closing_ || !onCloseQuery || onCloseQuery()) return true;
  modalResult_ = ModalResult::None;
  return false;
}

void Form::SetModalResult(ModalResult result) {
  modalResult_ = result;
  // Clearing closing_ means onCloseQuery is consulted for this result.
  closing_ = false;
  // Wake the modal loop in case nothing else is waiting.
  PostMessageW(Handle(), WM_NULL, 0, 0);
}

void Form::Close() {
  if (onCloseQuery && !onCloseQuery()) return;
  if (modal_) {
    closing_ = true;
    // A result set earlier, such as OK, is kept; otherwise the result is Cancel. The posted
    // WM_NULL wakes the loop so it checks.
    if (modalResult_ == ModalResult::None) modalResult_ = ModalResult::Cancel;
    PostMessageW(Handle(), WM_NULL, 0, 0);
    return;
  }
  // A form that is not modal is only hidden, not destroyed.
  Hide();
  if (onClose) onClose();
  if (quitOnClose_) PostQuitMessage(0);
}

void Form::OnMessage(UINT message, std::function<void(WPARAM, LPARAM)> handler) {
  // One handler per message; registering again replaces the earlier handler.
  messageHandlers_[message] = std::move(handler);
}

void Form::PostToSelf(UINT message, WPARAM wParam, LPARAM lParam) {
  PostMessageW(Handle(), message, wParam, lParam);
}

// --- Size and scale

int Form::Scale(int designPixels) const {
  return ScaleToDpi(designPixels, dpi_);
}

Rect Form::Scale(const Rect& design) const {
  return ScaleToDpi(design, dpi_);
}

void Form::SetClientSize(Size size) {
  Size client = ScaleToDpi(size, dpi_);
  RECT frame{0, 0, client.width, client.height};
  // The menu flag lets the frame size include a menu bar when the form has one.
  AdjustWindowRectEx(&frame, GetWindowLongW(Handle(), GWL_STYLE), GetMenu(Handle()) != nullptr,
                     GetWindowLongW(Handle(), GWL_EXSTYLE));
  SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// --- Components

Component* Form::FindComponent(std::u16string_view name) const {
  for (Component* component : components_)
    if (component->Name() == name) return component;
  return nullptr;
}

std::vector<Component*> Form::Components() const {
  return components_;
}

void Form::AddComponent(Component& component) {
  // Unnamed components are not registered, so any number of them can share the empty name, and
  // FindComponent never returns one.
  if (component.Name().empty()) return;
  if (FindComponent(component.Name()))
    throw std::logic_error("two components named " + text::ToUtf8(component.Name()) + " on one form");
  components_.push_back(&component);
}

void Form::RemoveComponent(Component& component) {
  components_.erase(std::remove(components_.begin(), components_.end(), &component), components_.end());
  // Pointers to the removed component are cleared so they cannot dangle.
  if (activeControl_ == &component) activeControl_ = nullptr;
  if (defaultButton_ && static_cast<Component*>(defaultButton_) == &component) defaultButton_ = nullptr;
  if (cancelButton_ && static_cast<Component*>(cancelButton_) == &component) cancelButton_ = nullptr;
}

int Form::NewControlId(Control& control) {
  // IDs only grow and are never reused, even after ForgetControlId.
  int id = nextControlId_++;
  controlIds_[id] = &control;
  return id;
}

void Form::ForgetControlId(int id) {
  controlIds_.erase(id);
}

void Form::AddTimer(Timer& timer, int& id) {
  // The ID is handed back through the reference. WM_TIMER finds the timer by this ID.
  id = nextTimerId_++;
  timers_[id] = &timer;
}

void Form::RemoveTimer(int id) {
  // KillTimer is called only while the window exists; the map entry goes either way.
  if (Handle()) KillTimer(Handle(), id);
  timers_.erase(id);
}

void Form::RemoveSideMenu(SideMenu& menu) {
  sideMenus_.erase(std::remove(sideMenus_.begin(), sideMenus_.end(), &menu), sideMenus_.end());
}

Tooltips& Form::Hints() {
  // The tooltips are created on first use.
  if (!hints_) hints_ = std::make_unique<Tooltips>(Handle());
  return *hints_;
}

// --- Messages

LRESULT Form::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      Close();
      return 0;
    case WM_COMMAND:
      if (HandleCommand(wParam, lParam)) return 0;
      break;
    case DM_GETDEFID: {
      // Enter presses the focused button (a flat one too), else the default button.
      Control* target = Control::FromHandle(GetFocus());
      // If the focus is not on a button, Enter falls back to the default button. Without either, 0
      // means there is no default.
      if (!dynamic_cast<Button*>(target) && !dynamic_cast<FlatButton*>(target)) target = defaultButton_;
      if (!target) return 0;
      return MAKELRESULT(GetDlgCtrlID(target->Handle()), DC_HASDEFID);
    }
    case WM_NEXTDLGCTL:
      // A nonzero LOWORD(lParam) means wParam is a window to focus. Otherwise a nonzero wParam
      // asks for the previous control.
      if (LOWORD(lParam))
        ::SetFocus(reinterpret_cast<HWND>(wParam));
      else
        FocusNextControl(wParam != 0);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // The focus is saved on deactivation, but only if it lies inside this form.
        if (focus && IsChild(Handle(), focus)) savedFocus_ = focus;
        return 0;
      }
      // A nonzero HIWORD(wParam) means the form is minimized, so the focus is not restored then.
      if (!HIWORD(wParam)) RestoreFocus();
      return 0;
    case WM_SETFOCUS:
      RestoreFocus();
      return 0;
    case WM_TIMER:
      // Timer IDs not registered here fall through to the default handling.
      if (auto it = timers_.find(static_cast<int>(wParam)); it != timers_.end()) {
        it->second->Fire();
        return 0;
      }
      break;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      // Windows caps tracking at the screen size. Raising the cap to the designed frame lets the
      // form keep the size it was given at creation.
      info->ptMaxTrackSize.x = std::max(static_cast<int>(info->ptMaxTrackSize.x), designedFrame_.width);
      info->ptMaxTrackSize.y = std::max(static_cast<int>(info->ptMaxTrackSize.y), designedFrame_.height);
      // A minimum applies only when a width is set, and it is capped at the work area so it never
      // exceeds the screen.
      if (minClientSize_.width > 0 && Handle()) {
        Size client = ScaleToDpi(minClientSize_, dpi_);
        RECT frame{0, 0, client.width, client.height};
        AdjustWindowRectEx(&frame, GetWindowLongW(Handle(), GWL_STYLE), GetMenu(Handle()) != nullptr,
                           GetWindowLongW(Handle(), GWL_EXSTYLE));
        RECT area = WorkArea();
        info->ptMinTrackSize = POINT{std::min(frame.right - frame.left, area.right - area.left),
                                     std::min(frame.bottom - frame.top, area.bottom - area.top)};
      }
      return 0;
    }
    case WM_SIZE: {
      // The container handles the size first, so onResize runs after it.
      LRESULT result = Container::WindowProc(message, wParam, lParam);
      if (onResize) onResize();
      return result;
    }
    default:
      // A custom handler answers its message with 0, and the message does not reach the container.
      if (auto it = messageHandlers_.find(message); it != messageHandlers_.end()) {
        it->second(wParam, lParam);
        return 0;
      }
  }
  return Container::WindowProc(message, wParam, lParam);
}

Color Form::SurfaceColor() const {
  // The default back colour means the palette's Window role.
  return BackColor().IsDefault() ? RoleColor(ColorRole::Window) : BackColor();
}

}  // namespace zn::ui
