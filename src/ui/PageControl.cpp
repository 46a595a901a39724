/*
 * Keeps a tab control and its TabSheet pages in step. Each sheet adds itself when it is
 * constructed and removes itself when it is destroyed, and pages_ is indexed like the tabs. Only
 * the page at active_ is shown, and every page is sized to the display area below the tabs, or to
 * the whole client area while the tabs are hidden. The user's tab change arrives as TCN_SELCHANGE,
 * which shows the page and then calls onChange; SetActivePage does the same without onChange.
 */
#include "ui/PageControl.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <algorithm>

#include "platform/win32/Wide.h"
#include "ui/Form.h"

namespace zn::ui {

namespace {

bool FocusWithin(HWND hwnd) {
  HWND focus = GetFocus();
  // True when the focus is on the window itself or on any of its descendants.
  return focus && (focus == hwnd || IsChild(hwnd, focus));
}

}  // namespace

PageControl::PageControl(Control& parent, std::u16string name, const Rect& bounds)
    : Control(parent, std::move(name), bounds) {
  CreateHandle(WC_TABCONTROLW, WS_TABSTOP | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, u"");
}

void PageControl::AddPage(TabSheet& page, std::u16string_view caption) {
  std::wstring text = platform::Wide(caption);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text.data();
  // New tabs go after the existing ones, so a tab's index matches its page's position in pages_.
  int index = static_cast<int>(pages_.size());
  SendMessageW(Handle(), TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item));
  pages_.push_back(&page);
  LayoutPages();
  // The first page added becomes active; later pages start hidden, so only the active one shows.
  if (active_ < 0)
    SetActivePage(0);
  else
    page.SetVisible(false);
}

void PageControl::RemovePage(TabSheet& page) {
  auto it = std::find(pages_.begin(), pages_.end(), &page);
  if (it == pages_.end()) return;
  // The tab is deleted only while the window still exists; pages_ is updated either way.
  if (Handle()) TabCtrl_DeleteItem(Handle(), static_cast<int>(it - pages_.begin()));
  pages_.erase(it);
  // The index is pulled back when the page at the end goes: with 3 pages and active_ 2, removing
  // one gives 1; with no pages left it becomes -1.
  active_ = std::min(active_, PageCount() - 1);
}

void PageControl::SetActivePage(int index) {
  if (index < 0 || index >= PageCount()) return;
  TabCtrl_SetCurSel(Handle(), index);
  ShowOnly(index);
}

void PageControl::ShowOnly(int index) {
  // Checked before active_ changes: focus inside the old page moves to the tab control instead of
  // staying in a hidden window.
  bool hadFocus = active_ >= 0 && FocusWithin(pages_[active_]->Handle());
  active_ = index;
  for (int i = 0; i < PageCount(); ++i)
    if (i != index) pages_[i]->SetVisible(false);
  pages_[index]->SetVisible(true);
  HideScrollerWithoutTabs();
  if (hadFocus) SetFocus();
}

void PageControl::SetTabsVisible(bool visible) {
  tabsVisible_ = visible;
  // Without tabs, the control itself is no longer a Tab-key stop.
  SetStyleBits(WS_TABSTOP, visible);
  LayoutPages();
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void PageControl::LayoutPages() {
  RECT area;
  GetClientRect(Handle(), &area);
  // With FALSE, TabCtrl_AdjustRect shrinks the client rectangle to the display area below the
  // tabs.
  if (tabsVisible_) TabCtrl_AdjustRect(Handle(), FALSE, &area);
  for (TabSheet* page : pages_)
    MoveWindow(page->Handle(), area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
  HideScrollerWithoutTabs();
}

// The arrows a tab strip wider than the control gets; without tabs they would lie over the page.
void PageControl::HideScrollerWithoutTabs() {
  HWND arrows = FindWindowExW(Handle(), nullptr, UPDOWN_CLASSW, nullptr);
  if (arrows && !tabsVisible_) ShowWindow(arrows, SW_HIDE);
}

bool PageControl::OnNotify(NMHDR& header, LRESULT& result) {
  if (header.code != TCN_SELCHANGE) return false;
  // The control has already changed its selection, so only the pages need to follow.
  ShowOnly(TabCtrl_GetCurSel(Handle()));
  if (onChange) onChange();
  result = 0;
  return true;
}

LRESULT PageControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = Control::WindowProc(message, wParam, lParam);
  // Layout runs after the base handling, so the new size or font (which sets the tab height) is
  // already in effect.
  if (message == WM_SIZE || message == WM_SETFONT) LayoutPages();
  return result;
}

TabSheet::TabSheet(PageControl& pages, std::u16string name, std::u16string_view caption)
    : Container(pages, std::move(name), Rect{}), pages_(pages) {
  // The sheet's own window text holds the caption as well as its tab.
  SetWindowTextW(Handle(), platform::Wide(caption).c_str());
  pages_.AddPage(*this, caption);
}

TabSheet::~TabSheet() {
  pages_.RemovePage(*this);
}

Color TabSheet::SurfaceColor() const {
  // The themed tab body is the window colour; classic tabs are button face. Pages without tabs
  // are part of the surface around them.
  if (BackColor().IsDefault() && pages_.TabsVisible() && OwnerForm().GetPalette().systemColors &&
      IsAppThemed())
    return Color{GetSysColor(COLOR_WINDOW)};
  return Container::SurfaceColor();
}

}  // namespace zn::ui
