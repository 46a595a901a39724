#pragma once
// A slider ("Kompressionsstärke" 0 to 9).

#include <functional>

#include "ui/Control.h"

namespace zn::ui {

class TrackBar : public Control {
 public:
  TrackBar(Control& parent, std::u16string name, const Rect& bounds, int minimum, int maximum, int position);

  std::function<void()> onChange;  // the user moved the slider

  int Position() const;
  void SetPosition(int position);

 protected:
  bool OnScroll(WORD code) override;
};

}  // namespace zn::ui
