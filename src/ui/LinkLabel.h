#pragma once
// A link in the text flow (web site, support mail): underlined in the style's link colour,
// reachable with Tab, opened with a click, Enter or the space bar.

#include <functional>

#include "ui/Control.h"

namespace zn::ui {

class LinkLabel : public Control {
 public:
  LinkLabel(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption);

  std::function<void()> onClick;

  // As the user's click: nothing while disabled or hidden.
  void Click();
  void SetCaption(std::u16string_view caption) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint(HDC dc);
};

}  // namespace zn::ui
