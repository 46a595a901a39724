#pragma once
// Pages with tabs ("Information", "Outlook-Elemente", ...). The tabs can be hidden, when another
// control (a side menu) chooses the page.

#include <functional>
#include <vector>

#include "ui/Container.h"

namespace zn::ui {

class TabSheet;

class PageControl : public Control {
 public:
  PageControl(Control& parent, std::u16string name, const Rect& bounds);

  std::function<void()> onChange;  // the user chose another tab

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TabSheet& Page(int index) const { return *pages_.at(index); }
  int ActivePageIndex() const { return active_; }
  // Without onChange (the user's choice calls it).
  void SetActivePage(int index);
  void SetTabsVisible(bool visible);
  bool TabsVisible() const { return tabsVisible_; }

 protected:
  bool OnNotify(NMHDR& header, LRESULT& result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  friend class TabSheet;
  void AddPage(TabSheet& page, std::u16string_view caption);
  void RemovePage(TabSheet& page);
  void LayoutPages();
  void ShowOnly(int index);
  void HideScrollerWithoutTabs();
  std::vector<TabSheet*> pages_;
  int active_ = -1;
  bool tabsVisible_ = true;
};

// One page of a page control; its controls are its children.
class TabSheet : public Container {
 public:
  TabSheet(PageControl& pages, std::u16string name, std::u16string_view caption);
  ~TabSheet() override;
  Color SurfaceColor() const override;

 private:
  PageControl& pages_;
};

}  // namespace zn::ui
