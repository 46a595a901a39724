/*
 * Groups radio buttons by creation order within a parent. A button that directly follows another
 * radio button continues its group; a first button, or one after any other control, starts a new
 * group. Only a group's first button gets WS_TABSTOP at creation; SetChecked later moves the tab
 * stop to the checked button and unchecks the others.
 */
#include "ui/RadioButton.h"

#include <algorithm>

#include "ui/Container.h"
#include "ui/Form.h"

namespace zn::ui {

namespace {

bool FollowsRadioButton(Control& parent) {
  auto* container = dynamic_cast<Container*>(&parent);
  if (!container || container->Children().size() < 2) return false;
  // Children() already holds this button at the end.
  return dynamic_cast<RadioButton*>(container->Children()[container->Children().size() - 2]) != nullptr;
}

}  // namespace

RadioButton::RadioButton(Control& parent, std::u16string name, const Rect& bounds,
                         std::u16string_view caption, bool checked)
    : ToggleButton(parent, std::move(name), bounds) {
  continuesGroup_ = FollowsRadioButton(parent);
  CreateHandle(L"BUTTON", BS_AUTORADIOBUTTON | (continuesGroup_ ? 0 : WS_TABSTOP), 0, caption);
  // Checking through the override also clears any button of the group that is already checked.
  if (checked) SetChecked(true);
  MatchThemeToStyle(Handle(), OwnerForm().GetPalette().systemColors);
}

std::vector<RadioButton*> RadioButton::Group() {
  std::vector<RadioButton*> group;
  auto* container = dynamic_cast<Container*>(Parent());
  if (!container) return {this};
  // Walks the children in order and restarts the collection at each group start; the first start
  // after this button's group ends the walk. For the children R1 R2 Label R3 R4, the group of R4
  // is {R3, R4}.
  for (Control* child : container->Children()) {
    auto* radio = dynamic_cast<RadioButton*>(child);
    if (!radio || !radio->continuesGroup_) {
      if (std::find(group.begin(), group.end(), this) != group.end()) break;
      group.clear();
    }
    if (radio) group.push_back(radio);
  }
  return group;
}

void RadioButton::SetChecked(bool checked) {
  if (!checked) {
    ToggleButton::SetChecked(false);
    return;
  }
  for (RadioButton* other : Group()) {
    if (other == this) continue;
    // Calling the base SetChecked on the others avoids recursing into this override.
    other->ToggleButton::SetChecked(false);
    other->SetStyleBits(WS_TABSTOP, false);
  }
  ToggleButton::SetChecked(true);
  SetStyleBits(WS_TABSTOP, true);
}

}  // namespace zn::ui
