#pragma once
// A check box ("CBSave9").

#include "ui/ToggleButton.h"

namespace zn::ui {

class CheckBox : public ToggleButton {
 public:
  CheckBox(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption,
           bool checked = false);
};

}  // namespace zn::ui
