/*
 * A menu panel that slides in from the form's left edge over the client area below top_. Open
 * remembers the focus outside the menu, places the panel just off the left edge, shows it and
 * slides it in; Close restores that focus and slides it out. Slide works out the remaining x
 * positions, and Step applies one per timer tick (or all at once when delay_ is zero or less).
 * After the last step, Step fires onOpened, or hides the panel and fires onClosed. Choosing an
 * entry closes the menu before its action runs.
 */
#include "ui/SideMenu.h"

#include "ui/Form.h"
#include "ui/portable/SlideMotion.h"

namespace zn::ui {

namespace {

constexpr int kEntryHeight = 40;
constexpr int kEntriesTop = 8;  // room above the first entry, and below the last
constexpr int kSlideStep = 25;  // design pixels per step of the slide
constexpr UINT_PTR kSlideTimer = 1;

}  // namespace

// --- Entries

SideMenuEntry::SideMenuEntry(SideMenu& menu, std::u16string name, const Rect& bounds,
                             std::u16string_view caption)
    : FlatButton(menu, std::move(name), bounds, caption, FlatLook::Menu), menu_(menu) {
  SetFont(FontStyle{.points = 11});
  // Entries keep their place at the top and stretch with the menu's width.
  SetAnchors(kAnchorLeft | kAnchorTop | kAnchorRight);
}

void SideMenuEntry::Click() {
  // A disabled entry, or one that is not showing, does nothing.
  if (!Enabled() || !Showing()) return;
  // Closing first hands the focus back to where it was before the action runs.
  menu_.Close();
  if (onClick) onClick();
}

LRESULT SideMenuEntry::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Up and down move through the entries, as in a menu.
  if (message == WM_GETDLGCODE) return FlatButton::WindowProc(message, wParam, lParam) | DLGC_WANTARROWS;
  if (message == WM_KEYDOWN && (wParam == VK_DOWN || wParam == VK_UP)) {
    // Up moves to the previous control and down to the next.
    OwnerForm().FocusNextControl(wParam == VK_UP);
    return 0;
  }
  return FlatButton::WindowProc(message, wParam, lParam);
}

// --- The menu

SideMenu::SideMenu(Form& form, std::u16string name, int top, int width)
    : Container(form, std::move(name), Rect{0, top, width, form.ClientSize().height - top}), top_(top) {
  // The menu stays at the left edge and stretches with the form's height; it starts hidden until
  // Open.
  SetAnchors(kAnchorLeft | kAnchorTop | kAnchorBottom);
  SetVisible(false);
  form.AddSideMenu(*this);
}

SideMenu::~SideMenu() {
  OwnerForm().RemoveSideMenu(*this);
}

SideMenuEntry& SideMenu::AddEntry(std::u16string name, std::u16string_view caption,
                                  std::function<void()> action) {
  // Entries stack below kEntriesTop, so the third entry (index 2) starts at y 88.
  Rect bounds{0, static_cast<int>(entries_.size()) * kEntryHeight + kEntriesTop, Bounds().width,
              kEntryHeight};
  entries_.push_back(std::make_unique<SideMenuEntry>(*this, std::move(name), bounds, caption));
  entries_.back()->onClick = std::move(action);
  return *entries_.back();
}

int SideMenu::EntriesHeight() const {
  // For example, 3 entries give 3 * 40 + 16 = 136.
  return static_cast<int>(entries_.size()) * kEntryHeight + 2 * kEntriesTop;
}

Color SideMenu::SurfaceColor() const {
  return OwnerForm().RoleColor(ColorRole::Menu);
}

Color SideMenu::SurfaceTextColor() const {
  return OwnerForm().RoleColor(ColorRole::MenuText);
}

void SideMenu::Open() {
  if (open_) return;
  open_ = true;
  HWND focus = GetFocus();
  // A focus already inside the menu is not remembered, since that window would be hidden after
  // Close.
  focusBefore_ = focus && !IsChild(Handle(), focus) ? focus : nullptr;
  // Cover the whole client area below the top, whatever the form's size is now.
  RECT client;
  GetClientRect(OwnerForm().Handle(), &client);
  // Bounds are in design pixels and SetWindowPos takes device pixels, so the values are scaled.
  int width = Scale(Bounds().width);
  // The panel starts one full width left of the client area and reaches down to its bottom.
  SetWindowPos(Handle(), nullptr, -width, Scale(top_), width, client.bottom - Scale(top_),
               SWP_NOZORDER | SWP_NOACTIVATE);
  BringToFront();
  SetVisible(true);
  if (!entries_.empty()) entries_.front()->SetFocus();
  Slide(true);
}

void SideMenu::Close() {
  if (!open_) return;
  open_ = false;
  // Focus goes back only while the menu holds it and the remembered window still exists.
  if (Focused() && focusBefore_ && IsWindow(focusBefore_)) ::SetFocus(focusBefore_);
  Slide(false);
}

void SideMenu::Slide(bool opening) {
  // Any running slide is stopped before new steps are worked out.
  KillTimer(Handle(), kSlideTimer);
  RECT now;
  GetWindowRect(Handle(), &now);
  // Maps the two corners from screen coordinates to the form's client coordinates.
  MapWindowPoints(nullptr, OwnerForm().Handle(), reinterpret_cast<POINT*>(&now), 2);
  int width = now.right - now.left;
  // Continue from where a slide in the other direction stopped.
  steps_.clear();
  for (int x : SlidePositions(width, Scale(kSlideStep), delay_, opening))
    if (opening ? x > now.left : x < now.left) steps_.push_back(x);
  // When no position is left, one step to the end place still runs, so the end callbacks fire.
  if (steps_.empty()) steps_.push_back(opening ? 0 : -width);
  if (delay_ <= 0) {
    while (!steps_.empty()) Step();
    return;
  }
  SetTimer(Handle(), kSlideTimer, delay_, nullptr);
}

void SideMenu::Step() {
  int x = steps_.front();
  steps_.erase(steps_.begin());
  SetWindowPos(Handle(), nullptr, x, Scale(top_), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Steps remain, so the timer keeps running.
  if (!steps_.empty()) return;
  KillTimer(Handle(), kSlideTimer);
  // open_ at the last step decides the outcome, so a slide reversed midway ends with the callback
  // of its final direction.
  if (open_) {
    if (onOpened) onOpened();
  } else {
    SetVisible(false);
    if (onClosed) onClosed();
  }
}

LRESULT SideMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kSlideTimer) {
    // A tick that arrives after the steps ran out is ignored.
    if (!steps_.empty()) Step();
    return 0;
  }
  return Container::WindowProc(message, wParam, lParam);
}

}  // namespace zn::ui
