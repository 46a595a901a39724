/*
 * Wraps the system combo box and keeps a vector of data strings, one per item and in the items'
 * order. Add inserts each data string at the index the control reports for the new item, so
 * ItemData(i) belongs to ItemText(i). Clear empties both the control and the vector.
 */
#include "ui/ComboBox.h"

#include <vector>

#include "platform/win32/Wide.h"
#include "ui/Form.h"

namespace zn::ui {

ComboBox::ComboBox(Control& parent, std::u16string name, const Rect& bounds, bool editable)
    : Control(parent, std::move(name), Rect{bounds.left, bounds.top, bounds.width, bounds.height + 200}) {
  CreateHandle(L"COMBOBOX",
               WS_TABSTOP | WS_VSCROLL | (editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST), 0,
               u"");
}

int ComboBox::Add(std::u16string_view text, std::u16string data) {
  int index = static_cast<int>(
      SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::Wide(text).c_str())));
  // Inserted at the reported index rather than appended, so the data stays in step with the items.
  data_.insert(data_.begin() + index, std::move(data));
  return index;
}

void ComboBox::Clear() {
  SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
  data_.clear();
}

int ComboBox::Count() const {
  return static_cast<int>(SendMessageW(Handle(), CB_GETCOUNT, 0, 0));
}

std::u16string ComboBox::ItemText(int index) const {
  LRESULT length = SendMessageW(Handle(), CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR) return {};
  // One extra element for the terminating NUL that CB_GETLBTEXT writes.
  std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
  SendMessageW(Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(buffer.data()));
  return platform::Narrow16(buffer.data());
}

int ComboBox::IndexOf(std::u16string_view text) const {
  // Exact, case-sensitive comparison; each step asks the control for that item's text again.
  for (int i = 0; i < Count(); ++i)
    if (ItemText(i) == text) return i;
  return -1;
}

int ComboBox::SelectedIndex() const {
  // CB_ERR (-1) when nothing is selected.
  return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
}

void ComboBox::SetSelectedIndex(int index) {
  SendMessageW(Handle(), CB_SETCURSEL, index, 0);
}

bool ComboBox::OnCommand(WORD code) {
  if (code != CBN_SELCHANGE) return false;
  if (onChange) onChange();
  return true;
}

}  // namespace zn::ui
