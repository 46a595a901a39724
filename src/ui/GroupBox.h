#pragma once
// A frame with a caption around related controls (" Menüführung "). The controls inside are its
// siblings, created after it; the frame stays behind them.

#include "ui/Control.h"

namespace zn::ui {

class GroupBox : public Control {
 public:
  GroupBox(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption);

 protected:
  void StyleChanged() override;
  bool StaysBehindSiblings() const override { return true; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A sunken line between groups of controls (horizontal when wider than high).
class Bevel : public Control {
 public:
  Bevel(Control& parent, std::u16string name, const Rect& bounds);
};

}  // namespace zn::ui
