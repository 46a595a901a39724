/*
 * Owner-draws a Win32 list box whose rows mirror items_ index for index: Add, Remove and Clear
 * change both at the same position, and OnDrawItem paints each row from items_. Check boxes toggle
 * on clicks at the box and on the space bar, and raise onCheck. Mouse moves swap the tooltip to
 * the hovered row's hint. The selection methods use single- or extended-selection messages
 * according to options_.multiSelect.
 */
#include "ui/ListBox.h"

#include <uxtheme.h>
#include <vssym32.h>

#include "platform/win32/Wide.h"
#include "ui/Form.h"
#include "ui/Tooltips.h"
#include "ui/portable/ListSort.h"

namespace zn::ui {

namespace {

constexpr int kTextInset = 2;  // the text starts 2 pixels from the row's corner

}  // namespace

ListBox::ListBox(Control& parent, std::u16string name, const Rect& bounds, ListBoxOptions options)
    : Control(parent, std::move(name), bounds), options_(options) {
  DWORD style =
      WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
  if (options.multiSelect) style |= LBS_EXTENDEDSEL;
  CreateHandle(L"LISTBOX", style, WS_EX_CLIENTEDGE, u"");
  TEXTMETRICW metrics{};
  HDC dc = GetDC(Handle());
  HGDIOBJ old = SelectObject(dc, OwnerForm().FontFor(Font()));
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  // All rows share one height (LBS_OWNERDRAWFIXED): the text height of the control's font,
  // measured with that font selected, plus 4 scaled pixels.
  SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, metrics.tmHeight + Scale(4));
}

int ListBox::InsertPosition(const std::u16string& text) const {
  if (!options_.sorted) return Count();
  int position = 0;
  while (position < Count() && CompareNatural(items_[position].text, text) <= 0) ++position;
  return position;
}

int ListBox::Add(ListItem item) {
  int index = InsertPosition(item.text);
  // The text is widened before item is moved into items_, because the move leaves item.text
  // unspecified.
  std::wstring text = platform::Wide(item.text);
  items_.insert(items_.begin() + index, std::move(item));
  SendMessageW(Handle(), LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
  return index;
}

void ListBox::Remove(int index) {
  // Out-of-range indexes are ignored here, while SetItemColor and SetItemChecked go through at()
  // and throw.
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
  SendMessageW(Handle(), LB_DELETESTRING, index, 0);
}

void ListBox::Clear() {
  items_.clear();
  SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
}

void ListBox::SetItemColor(int index, Color color) {
  items_.at(index).color = color;
  InvalidateRect(Handle(), nullptr, TRUE);
}

void ListBox::SetItemChecked(int index, bool checked) {
  items_.at(index).checked = checked;
  InvalidateRect(Handle(), nullptr, TRUE);
}

void ListBox::ToggleCheck(int index) {
  // onCheck fires only from this user path, never from SetItemChecked.
  if (!options_.checkBoxes || index < 0 || index >= Count() || !IsWindowEnabled(Handle())) return;
  SetItemChecked(index, !items_[index].checked);
  if (onCheck) onCheck(index);
}

int ListBox::SelectedIndex() const {
  // With extended selection several rows can be selected, so the caret row stands for the selected
  // one.
  if (options_.multiSelect) return static_cast<int>(SendMessageW(Handle(), LB_GETCARETINDEX, 0, 0));
  return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0));
}

void ListBox::SetSelectedIndex(int index) {
  if (options_.multiSelect) {
    // Index -1 clears the selection of every row; the new row is then selected and given the
    // caret, and -1 leaves none selected.
    SendMessageW(Handle(), LB_SETSEL, FALSE, -1);
    if (index >= 0) SendMessageW(Handle(), LB_SETSEL, TRUE, index);
    SendMessageW(Handle(), LB_SETCARETINDEX, index, FALSE);
    return;
  }
  SendMessageW(Handle(), LB_SETCURSEL, index, 0);
}

std::vector<int> ListBox::SelectedIndexes() const {
  std::vector<int> selected;
  for (int i = 0; i < Count(); ++i)
    if (SendMessageW(Handle(), LB_GETSEL, i, 0) > 0) selected.push_back(i);
  return selected;
}

void ListBox::SetSelected(int index, bool selected) {
  if (options_.multiSelect)
    SendMessageW(Handle(), LB_SETSEL, selected, index);
  else
    SendMessageW(Handle(), LB_SETCURSEL, selected ? index : -1, 0);
}

RECT ListBox::CheckBoxRect(int index) const {
  RECT row{};
  if (!options_.checkBoxes ||
      SendMessageW(Handle(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&row)) == LB_ERR)
    return RECT{};
  // A 13-design-pixel box, centred vertically and starting at the text inset; a 20-pixel row at 96
  // DPI gives top = row.top + (20 - 13) / 2 = row.top + 3.
  int size = Scale(13);
  int top = row.top + (row.bottom - row.top - size) / 2;
  return RECT{row.left + Scale(kTextInset), top, row.left + Scale(kTextInset) + size, top + size};
}

bool ListBox::OnCommand(WORD code) {
  if (code == LBN_SELCHANGE && onChange)
    onChange();
  else if (code == LBN_DBLCLK && onDoubleClick)
    onDoubleClick();
  else
    return false;
  return true;
}

bool ListBox::OnDrawItem(DRAWITEMSTRUCT& item) {
  // itemID is -1 when an empty list draws its focus; filling the area with the input background
  // leaves no stale pixels.
  if (item.itemID == static_cast<UINT>(-1) || static_cast<int>(item.itemID) >= Count()) {
    FillRect(item.hDC, &item.rcItem,
             OwnerForm().BrushFor(OwnerForm().Resolve(BackColor(), ColorRole::Input)));
    return true;
  }
  const ListItem& row = items_[item.itemID];
  Form& form = OwnerForm();
  bool selected = item.itemState & ODS_SELECTED;
  bool enabled = IsWindowEnabled(Handle());
  // Selected rows use the system highlight colours; otherwise the row's own colour, then the
  // control's text colour, then the input-text role.
  Color back = selected ? Color{GetSysColor(COLOR_HIGHLIGHT)} : form.Resolve(BackColor(), ColorRole::Input);
  Color text = selected ? Color{GetSysColor(COLOR_HIGHLIGHTTEXT)}
                        : form.Resolve(row.color.IsDefault() ? TextColor() : row.color, ColorRole::InputText);
  if (!enabled) text = form.RoleColor(ColorRole::GrayText);
  FillRect(item.hDC, &item.rcItem, form.BrushFor(back));
  RECT area = item.rcItem;
  area.left += Scale(kTextInset);
  if (options_.checkBoxes) {
    RECT box = CheckBoxRect(static_cast<int>(item.itemID));
    DrawCheckBox(item.hDC, box, row.checked, enabled);
    area.left = box.right + Scale(4);
  }
  ::SetTextColor(item.hDC, text.value);
  SetBkMode(item.hDC, TRANSPARENT);
  std::wstring caption = platform::Wide(row.text);
  DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &area,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  // The focus frame is left out while the system hides focus cues.
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT))
    DrawFocusRect(item.hDC, &item.rcItem);
  return true;
}

void ListBox::DrawCheckBox(HDC dc, const RECT& box, bool checked, bool enabled) {
  RECT r = box;
  // Uses the themed check box when a theme is open and falls back to the classic flat frame
  // control otherwise.
  if (HTHEME theme = OpenThemeData(Handle(), L"BUTTON")) {
    int state = checked ? (enabled ? CBS_CHECKEDNORMAL : CBS_CHECKEDDISABLED)
                        : (enabled ? CBS_UNCHECKEDNORMAL : CBS_UNCHECKEDDISABLED);
    DrawThemeBackground(theme, dc, BP_CHECKBOX, state, &r, nullptr);
    CloseThemeData(theme);
    return;
  }
  DrawFrameControl(
      dc, &r, DFC_BUTTON,
      DFCS_BUTTONCHECK | DFCS_FLAT | (checked ? DFCS_CHECKED : 0) | (enabled ? 0 : DFCS_INACTIVE));
}

void ListBox::ShowRowHint(int row) {
  // Only a change of row updates the tooltip, so moves within one row don't reset it; rows without
  // a hint fall back to the control's own hint.
  if (row == hintRow_) return;
  hintRow_ = row;
  std::u16string hint = row >= 0 && row < Count() && !items_[row].hint.empty() ? items_[row].hint : Hint();
  OwnerForm().Hints().Set(Handle(), hint);
}

LRESULT ListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (options_.checkBoxes) {
        POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        LRESULT hit = SendMessageW(Handle(), LB_ITEMFROMPOINT, 0, lParam);
        int row = LOWORD(hit);
        RECT box = CheckBoxRect(row);
        // A nonzero HIWORD means the point is outside every row; clicks up to 2 pixels right of
        // the box still count. The default handler runs first so that selection and focus move to
        // the row before its check changes.
        if (!HIWORD(hit) && at.x < box.right + Scale(2)) {
          LRESULT result = DefaultProc(message, wParam, lParam);
          ToggleCheck(row);
          return result;
        }
      }
      break;
    case WM_CHAR:
      if (options_.checkBoxes && wParam == L' ') {
        // The space bar toggles the caret row and is not passed on to the list's default handling.
        ToggleCheck(static_cast<int>(SendMessageW(Handle(), LB_GETCARETINDEX, 0, 0)));
        return 0;
      }
      break;
    case WM_KEYDOWN:
      // A handler that returns true swallows the key before the list's own navigation sees it.
      if (onKeyDown && onKeyDown(static_cast<WORD>(wParam))) return 0;
      break;
    case WM_MOUSEMOVE: {
      LRESULT hit = SendMessageW(Handle(), LB_ITEMFROMPOINT, 0, lParam);
      ShowRowHint(HIWORD(hit) ? -1 : LOWORD(hit));
      break;
    }
  }
  return Control::WindowProc(message, wParam, lParam);
}

}  // namespace zn::ui
