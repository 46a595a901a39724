#pragma once
// A number field with up and down arrows ("Anzahl der Backups:" 1 to 99).

#include <windows.h>

#include <commctrl.h>

#include "ui/Edit.h"

namespace zn::ui {

class SpinEdit : public Edit {
 public:
  SpinEdit(Control& parent, std::u16string name, const Rect& bounds, int minimum, int maximum, int value);
  ~SpinEdit() override;

  // The number in the field, kept within the range; the minimum when the field holds no number.
  int Value() const;
  void SetValue(int value);
  void SetRange(int minimum, int maximum);
  void SetEnabled(bool enabled) override;
  void SetVisible(bool visible) override;

 private:
  HWND arrows_ = nullptr;
  int minimum_, maximum_;
};

}  // namespace zn::ui
