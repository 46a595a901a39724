/*
 * Base of every window in the UI. It creates the window at DPI-scaled bounds, ties the window to
 * its Control through a window property, and routes every message through HandleMessage to the
 * virtual WindowProc. Windows of the program's own classes are bound at WM_NCCREATE from their
 * create parameters. System classes such as BUTTON or COMBOBOX are subclassed after creation, and
 * DefaultProc picks the matching default handler. Exceptions from handlers are kept instead of
 * crossing the system's message dispatch.
 */
#include "ui/Control.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "platform/win32/Wide.h"
#include "text/Utf.h"
#include "ui/Container.h"
#include "ui/Form.h"
#include "ui/MessageLoop.h"
#include "ui/Tooltips.h"
#include "ui/portable/Dpi.h"

namespace zn::ui {

namespace {

// The property that maps a window handle back to its Control; FromHandle reads it.
constexpr wchar_t kControlProperty[] = L"ZnControl";

RECT ClientRectOf(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  return r;
}

}  // namespace

Control::Control(Control& parent, std::u16string name, const Rect& bounds)
    : Component(std::move(name)), form_(parent.form_), parent_(&parent), bounds_(bounds) {
  form_->AddComponent(*this);
  // Only containers keep a children list; a control made inside a plain control is listed only
  // with the form.
  if (auto* container = dynamic_cast<Container*>(&parent)) container->children_.push_back(this);
}

Control::Control(std::u16string name) : Component(std::move(name)) {}

Control::~Control() {
  if (auto* container = dynamic_cast<Container*>(parent_)) {
    auto& siblings = container->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  DestroyHandle();
  // The form skips itself, since it is not among its own components.
  if (form_ && form_ != this) form_->RemoveComponent(*this);
}

void Control::DestroyHandle() {
  if (!hwnd_) return;
  HWND hwnd = hwnd_;
  hwnd_ = nullptr;
  // The object no longer takes messages, whatever the system still sends while destroying.
  RemovePropW(hwnd, kControlProperty);
  // Only windows of system classes carry the subclass.
  if (!ownClass_) RemoveWindowSubclass(hwnd, SubclassProc, 1);
  // The id goes back to the form while GetDlgCtrlID can still read it from the live window.
  if (form_ && form_ != this) form_->ForgetControlId(GetDlgCtrlID(hwnd));
  DestroyWindow(hwnd);
}

Control* Control::FromHandle(HWND hwnd) {
  return hwnd ? static_cast<Control*>(GetPropW(hwnd, kControlProperty)) : nullptr;
}

// Registers each class once per process: a later call finds it with GetClassInfoExW and returns
// the same name. Every own class uses OwnClassProc and icon resource 1.
const wchar_t* Control::OwnWindowClass(const wchar_t* name, UINT classStyle) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (GetClassInfoExW(instance, name, &existing)) return name;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = classStyle;
  wc.lpfnWndProc = OwnClassProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  wc.lpszClassName = name;
  if (!RegisterClassExW(&wc)) throw std::runtime_error("RegisterClassEx failed");
  return name;
}

void Control::CreateHandle(const wchar_t* windowClass, DWORD style, DWORD exStyle, std::u16string_view text) {
  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  // A class counts as own only if it was registered with OwnClassProc; its name alone does not
  // decide.
  ownClass_ =
      GetClassInfoExW(GetModuleHandleW(nullptr), windowClass, &info) && info.lpfnWndProc == OwnClassProc;
  // Bounds are kept in design pixels, and the window is created at the form's DPI.
  Rect r = form_->Scale(bounds_);
  int id = form_->NewControlId(*this);
  // Each control starts a new WS_GROUP unless it is marked to continue the previous group, and
  // arrow-key navigation stays within a group.
  style |= WS_CHILD | WS_CLIPSIBLINGS | (visible_ ? WS_VISIBLE : 0) | (continuesGroup_ ? 0 : WS_GROUP);
  HWND hwnd =
      CreateWindowExW(exStyle, windowClass, platform::Wide(text).c_str(), style, r.left, r.top, r.width,
                      r.height, parent_->Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                      GetModuleHandleW(nullptr), ownClass_ ? this : nullptr);
  if (!hwnd) {
    // The id taken above is released before throwing.
    form_->ForgetControlId(id);
    throw std::runtime_error("cannot create the window of " + text::ToUtf8(Name()));
  }
  // A system-class window is bound only now, so the messages it received during creation never
  // reached this object.
  if (!ownClass_) {
    hwnd_ = hwnd;
    SetPropW(hwnd, kControlProperty, this);
    SetWindowSubclass(hwnd, SubclassProc, 1, reinterpret_cast<DWORD_PTR>(this));
  }
  // The placed rectangle and the parent's client size at that moment are the base from which
  // ParentResized computes anchored moves.
  placed_ = r;
  RECT parentArea = ClientRectOf(parent_->Handle());
  placedInParent_ = Size{parentArea.right, parentArea.bottom};
  ApplyFont();
  // Runs after every creation, so frames are pushed back below the newly created sibling.
  if (auto* container = dynamic_cast<Container*>(parent_)) container->KeepFramesBehind();
}

LRESULT CALLBACK Control::OwnClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE arrives before CreateWindowExW returns, so hwnd_ and the property are set here.
  // Any earlier message has no Control yet and goes to DefWindowProcW.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    if (auto* control = static_cast<Control*>(create->lpCreateParams)) {
      control->hwnd_ = hwnd;
      SetPropW(hwnd, kControlProperty, control);
    }
  }
  Control* control = FromHandle(hwnd);
  if (!control) return DefWindowProcW(hwnd, message, wParam, lParam);
  return control->HandleMessage(message, wParam, lParam);
}

LRESULT CALLBACK Control::SubclassProc(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR data) {
  // The reference data is the Control pointer given to SetWindowSubclass.
  return reinterpret_cast<Control*>(data)->HandleMessage(message, wParam, lParam);
}

LRESULT Control::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    // Every control reports gaining focus to its form before its own handling.
    if (message == WM_SETFOCUS && form_) form_->FocusMoved(hwnd_);
    // WM_NCDESTROY is a window's last message, including when the system destroys it with its
    // parent. The default handling runs first; then the binding is removed and hwnd_ cleared, so
    // later calls on the object see no window.
    if (message == WM_NCDESTROY) {
      HWND hwnd = hwnd_;
      LRESULT result = DefaultProc(message, wParam, lParam);
      RemovePropW(hwnd, kControlProperty);
      if (!ownClass_) RemoveWindowSubclass(hwnd, SubclassProc, 1);
      hwnd_ = nullptr;
      return result;
    }
    return WindowProc(message, wParam, lParam);
  } catch (...) {
    // An exception must not leave through the window procedure into system code, so it is kept and
    // the message gets default handling.
    KeepHandlerError(std::current_exception());
    return DefaultProc(message, wParam, lParam);
  }
}

LRESULT Control::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultProc(message, wParam, lParam);
}

LRESULT Control::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Once the window is gone, every message answers 0.
  if (!hwnd_) return 0;
  return ownClass_ ? DefWindowProcW(hwnd_, message, wParam, lParam)
                   : DefSubclassProc(hwnd_, message, wParam, lParam);
}

LRESULT Control::PaintMessage(const std::function<void(HDC)>& paint) {
  PAINTSTRUCT state;
  HDC dc = BeginPaint(hwnd_, &state);
  paint(dc);
  EndPaint(hwnd_, &state);
  return 0;
}

std::u16string Control::Caption() const {
  int length = GetWindowTextLengthW(hwnd_);
  std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(hwnd_, buffer.data(), length + 1);
  // GetWindowTextW may copy fewer characters than the reported length, or return 0 on failure, so
  // the buffer is cut to what was copied.
  buffer.resize(static_cast<size_t>(std::max(copied, 0)));
  return platform::Narrow16(buffer);
}

void Control::SetCaption(std::u16string_view caption) {
  SetWindowTextW(hwnd_, platform::Wide(caption).c_str());
}

bool Control::Enabled() const {
  return IsWindowEnabled(hwnd_) != FALSE;
}

void Control::SetEnabled(bool enabled) {
  // Focus moves on before disabling, so it does not stay on a window that can no longer take
  // input.
  if (!enabled && Focused()) form_->FocusNextControl();
  EnableWindow(hwnd_, enabled);
}

bool Control::Showing() const {
  return hwnd_ && IsWindowVisible(hwnd_);
}

void Control::SetVisible(bool visible) {
  // visible_ is also read when the window is created, where it decides WS_VISIBLE.
  if (visible == visible_) return;
  visible_ = visible;
  if (!visible && Focused()) form_->FocusNextControl();
  // SW_SHOWNA shows the window without activating it.
  ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

void Control::SetFocus() {
  ::SetFocus(hwnd_);
}

void Control::BringToFront() {
  SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool Control::Focused() const {
  HWND focus = GetFocus();
  // Also true when focus is on a window inside this one.
  return focus && (focus == hwnd_ || IsChild(hwnd_, focus));
}

Point Control::ScreenTopLeft() const {
  RECT rect{};
  GetWindowRect(hwnd_, &rect);
  return {rect.left, rect.top};
}

void Control::SetBounds(const Rect& bounds) {
  bounds_ = bounds;
  PlaceWindow();
}

// Measures the caption in the control's font with DT_CALCRECT, wrapped to width or on one line,
// and returns the height in design pixels rounded up. At a form DPI twice the design DPI, a height
// of 25 device pixels gives 13 design pixels, not 12.
int Control::CaptionHeight(int width, bool wrapped, bool prefix) const {
  RECT area{0, 0, width, 0};
  const std::wstring text = platform::Wide(Caption());
  UINT format = DT_CALCRECT | DT_EDITCONTROL | (wrapped ? DT_WORDBREAK : DT_SINGLELINE);
  if (!prefix) format |= DT_NOPREFIX;
  HDC dc = GetDC(hwnd_);
  HGDIOBJ old = SelectObject(dc, form_->FontFor(font_));
  // An empty caption is measured as a space, so it still gets the height of one line.
  DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &area, format);
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  const int dpi = form_->Dpi();
  return (area.bottom * kDesignDpi + dpi - 1) / dpi;
}

void Control::PlaceWindow() {
  if (!hwnd_ || !parent_) return;
  placed_ = form_->Scale(bounds_);
  RECT parentArea = ClientRectOf(parent_->Handle());
  placedInParent_ = Size{parentArea.right, parentArea.bottom};
  MoveWindow(hwnd_, placed_.left, placed_.top, placed_.width, placed_.height, TRUE);
}

void Control::ParentResized() {
  // Controls anchored only top-left never move, so nothing is recomputed.
  if (!hwnd_ || !parent_ || anchors_ == kAnchorTopLeft) return;
  RECT parentArea = ClientRectOf(parent_->Handle());
  // Computed from the last placement's rectangle and parent size rather than the current position,
  // so repeated resizes always start from the same base.
  Rect r = AnchoredBounds(placed_, placedInParent_, Size{parentArea.right, parentArea.bottom}, anchors_);
  MoveWindow(hwnd_, r.left, r.top, r.width, r.height, TRUE);
}

void Control::SetHint(std::u16string hint) {
  hint_ = std::move(hint);
  form_->Hints().Set(hwnd_, hint_);
}

void Control::SetTextColor(Color color) {
  textColor_ = color;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Control::SetBackColor(Color color) {
  backColor_ = color;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Control::SetFont(const FontStyle& style) {
  font_ = style;
  ApplyFont();
}

void Control::ApplyFont() {
  // Before the window exists the font is only stored; CreateHandle applies it.
  if (hwnd_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(form_->FontFor(font_)), TRUE);
}

void Control::SetStyleBits(DWORD bits, bool on) {
  LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
  SetWindowLongPtrW(hwnd_, GWL_STYLE, on ? (style | bits) : (style & ~static_cast<LONG_PTR>(bits)));
  InvalidateRect(hwnd_, nullptr, TRUE);
}

int Control::Scale(int designPixels) const {
  return form_->Scale(designPixels);
}

Color Control::SurfaceColor() const {
  return parent_ ? parent_->SurfaceColor() : form_->RoleColor(ColorRole::Window);
}

Color Control::SurfaceTextColor() const {
  return parent_ ? parent_->SurfaceTextColor() : form_->RoleColor(ColorRole::WindowText);
}

// Answers the parent's WM_CTLCOLOR* messages: it sets the text and background colours on the DC
// and returns the brush to fill with.
HBRUSH Control::OnControlColor(HDC dc, UINT message) {
  if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX) {
    // With system colours and no colour of its own, an edit or list keeps the system's look,
    // because nullptr leaves the message to default handling.
    if (form_->GetPalette().systemColors && textColor_.IsDefault() && backColor_.IsDefault()) return nullptr;
    Color back = form_->Resolve(backColor_, ColorRole::Input);
    ::SetTextColor(dc, form_->Resolve(textColor_, ColorRole::InputText).value);
    ::SetBkColor(dc, back.value);
    return form_->BrushFor(back);
  }
  // Labels, check boxes, radio buttons: the text on the surface they stand on.
  Color back = backColor_.IsDefault() ? SurfaceColor() : backColor_;
  Color text =
      textColor_.IsDefault() ? SurfaceTextColor() : form_->Resolve(textColor_, ColorRole::WindowText);
  // A disabled control shows gray text, whatever colour it was given.
  if (!Enabled()) text = form_->RoleColor(ColorRole::GrayText);
  ::SetTextColor(dc, text.value);
  ::SetBkColor(dc, back.value);
  return form_->BrushFor(back);
}

void Control::StyleChanged() {
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

}  // namespace zn::ui
