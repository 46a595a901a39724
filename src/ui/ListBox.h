#pragma once
// A list of text rows, drawn by us: rows in their own colour (red for data files in the old
// format), optional check boxes in front of the rows, a hint per row that follows the mouse.

#include <functional>
#include <vector>

#include "ui/Control.h"

namespace zn::ui {

struct ListItem {
  std::u16string text{};
  Color color = kDefaultColor;  // kNoticeColor: the style's red
  bool checked = false;
  std::u16string hint{};
  std::u16string data{};  // whatever the form keeps with the row
};

struct ListBoxOptions {
  bool checkBoxes = false;
  bool multiSelect = false;
  bool sorted = false;  // rows are kept in natural order of their text
};

class ListBox : public Control {
 public:
  ListBox(Control& parent, std::u16string name, const Rect& bounds, ListBoxOptions options = {});

  std::function<void()> onChange;    // the selection changed
  std::function<void(int)> onCheck;  // the user ticked or cleared a row
  std::function<void()> onDoubleClick;
  std::function<bool(WORD)> onKeyDown;  // a key on the list; true when handled (Delete removes ...)

  // Adds a row (at its sorted place in a sorted list); returns its index.
  int Add(ListItem item);
  void Remove(int index);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  const ListItem& Item(int index) const { return items_.at(index); }
  void SetItemColor(int index, Color color);
  void SetItemChecked(int index, bool checked);
  bool ItemChecked(int index) const { return items_.at(index).checked; }
  // The user's toggle of a row's check box: changes it and calls onCheck.
  void ToggleCheck(int index);

  int SelectedIndex() const;  // -1: none
  void SetSelectedIndex(int index);
  std::vector<int> SelectedIndexes() const;
  void SetSelected(int index, bool selected);
  // Where a row's check box is drawn, in client pixels (empty without check boxes).
  RECT CheckBoxRect(int index) const;

 protected:
  bool OnCommand(WORD code) override;
  bool OnDrawItem(DRAWITEMSTRUCT& item) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int InsertPosition(const std::u16string& text) const;
  void DrawCheckBox(HDC dc, const RECT& box, bool checked, bool enabled);
  void ShowRowHint(int row);
  ListBoxOptions options_;
  std::vector<ListItem> items_;
  int hintRow_ = -1;
};

}  // namespace zn::ui
