/*
 * Pairs an edit field that takes only digits with a system up-down control that writes its
 * position into that field; the stored range clamps both what is set and what is read back.
 */
#include "ui/SpinEdit.h"

#include <algorithm>

#include "text/Numbers.h"
#include "ui/Form.h"

namespace zn::ui {

SpinEdit::SpinEdit(Control& parent, std::u16string name, const Rect& bounds, int minimum, int maximum,
                   int value)
    : Edit(parent, std::move(name), bounds), minimum_(minimum), maximum_(maximum) {
  SetNumbersOnly(true);
  // The arrows are created beside the edit, under the edit's parent window; UDS_SETBUDDYINT makes
  // them write their position into the edit as text.
  arrows_ = CreateWindowExW(
      0, UPDOWN_CLASSW, nullptr,
      WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 0, 0, 0,
      GetParent(Handle()), nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(arrows_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Handle()), 0);
  // The range is stored before SetValue, which clamps against it.
  SetRange(minimum, maximum);
  SetValue(value);
}

SpinEdit::~SpinEdit() {
  // The arrows belong to the edit's parent, not to the edit, so they are destroyed here along with
  // the SpinEdit.
  if (arrows_) DestroyWindow(arrows_);
}

int SpinEdit::Value() const {
  auto number = text::ParseInt(Text());
  // Typed text may be empty or out of range: with 1 to 99, "" gives 1 and "150" gives 99.
  return std::clamp(number.value_or(minimum_), minimum_, maximum_);
}

void SpinEdit::SetValue(int value) {
  SendMessageW(arrows_, UDM_SETPOS32, 0, std::clamp(value, minimum_, maximum_));
}

void SpinEdit::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  SendMessageW(arrows_, UDM_SETRANGE32, minimum, maximum);
}

void SpinEdit::SetEnabled(bool enabled) {
  Edit::SetEnabled(enabled);
  EnableWindow(arrows_, enabled);
}

void SpinEdit::SetVisible(bool visible) {
  Edit::SetVisible(visible);
  ShowWindow(arrows_, visible ? SW_SHOWNA : SW_HIDE);
}

}  // namespace zn::ui
