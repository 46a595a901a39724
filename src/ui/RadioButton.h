#pragma once
// A radio button. Radio buttons created one after the other in the same parent form a group: one
// of them is checked, arrow keys move within the group, Tab enters it at the checked one.

#include <vector>

#include "ui/ToggleButton.h"

namespace zn::ui {

class RadioButton : public ToggleButton {
 public:
  RadioButton(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption,
              bool checked = false);
  // Checks this button and clears the others of its group (without onClick).
  void SetChecked(bool checked) override;

 private:
  std::vector<RadioButton*> Group();
};

}  // namespace zn::ui
