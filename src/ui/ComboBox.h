#pragma once
// A drop-down list (profiles, Outlook versions, styles), or with editable text.

#include <functional>
#include <vector>

#include "ui/Control.h"

namespace zn::ui {

class ComboBox : public Control {
 public:
  // bounds.height is the height of the closed box; the list drops below it.
  ComboBox(Control& parent, std::u16string name, const Rect& bounds, bool editable = false);

  std::function<void()> onChange;  // the user chose another entry

  int Add(std::u16string_view text, std::u16string data = {});
  void Clear();
  int Count() const;
  std::u16string ItemText(int index) const;
  const std::u16string& ItemData(int index) const { return data_.at(index); }
  int IndexOf(std::u16string_view text) const;  // -1 when missing
  int SelectedIndex() const;
  // Without onChange (the user's choice calls it).
  void SetSelectedIndex(int index);
  std::u16string Text() const { return Caption(); }

 protected:
  bool OnCommand(WORD code) override;

 private:
  std::vector<std::u16string> data_;
};

}  // namespace zn::ui
