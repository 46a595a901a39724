/*
 * Keeps rows_ as the rows in shown order and, whenever rows, columns or the sort change, rebuilds
 * the whole report-view control from it in Refill. Sorting reorders rows_ itself through
 * SortedOrder and SortState, then refills, updates the header arrow and reselects the row that was
 * selected. filling_ keeps onChange quiet while Refill rebuilds the items.
 */
#include "ui/ListView.h"

#include <commctrl.h>

#include <vector>

#include "platform/win32/Wide.h"
#include "ui/Form.h"
#include "ui/ImageList.h"

namespace zn::ui {

ListView::ListView(Control& parent, std::u16string name, const Rect& bounds)
    : Control(parent, std::move(name), bounds) {
  CreateHandle(WC_LISTVIEWW, WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE,
               u"");
  ListView_SetExtendedListViewStyle(Handle(), LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP);
  StyleChanged();
}

void ListView::StyleChanged() {
  Form& form = OwnerForm();
  COLORREF back = form.Resolve(BackColor(), ColorRole::Input).value;
  ListView_SetBkColor(Handle(), back);
  ListView_SetTextBkColor(Handle(), back);
  ListView_SetTextColor(Handle(), form.Resolve(TextColor(), ColorRole::InputText).value);
  Control::StyleChanged();
}

void ListView::SetColumns(std::vector<ListColumn> columns) {
  // Deleting column 0 until that fails removes every existing column.
  while (ListView_DeleteColumn(Handle(), 0)) {
  }
  columns_ = std::move(columns);
  for (size_t i = 0; i < columns_.size(); ++i) {
    std::wstring caption = platform::Wide(columns_[i].caption);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    column.fmt = columns_[i].alignRight ? LVCFMT_RIGHT : LVCFMT_LEFT;
    column.cx = Scale(columns_[i].width);
    column.pszText = caption.data();
    column.iSubItem = static_cast<int>(i);
    SendMessageW(Handle(), LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
  // Rows are inserted again so that their cells match the new columns.
  Refill();
}

void ListView::SpreadColumns() {
  RECT area{};
  GetClientRect(Handle(), &area);
  // Without columns there is nothing to share, and this check keeps the division below from
  // dividing by zero.
  if (columns_.empty()) return;
  // Equal shares of the client width in device pixels, stored back as design pixels; 600 pixels
  // over 3 columns at 144 DPI gives 200 pixels each, stored as MulDiv(200, 96, 144) = 133.
  const int width = area.right / static_cast<int>(columns_.size());
  for (size_t i = 0; i < columns_.size(); ++i) {
    columns_[i].width = MulDiv(width, 96, OwnerForm().Dpi());
    ListView_SetColumnWidth(Handle(), static_cast<int>(i), width);
  }
}

void ListView::SetImages(const ImageList* images) {
  ListView_SetImageList(Handle(), images ? images->Handle() : nullptr, LVSIL_SMALL);
}

void ListView::AddRow(ListRow row) {
  rows_.push_back(std::move(row));
  // A sorted list sorts again with the new row included; an unsorted list shows it at the end.
  if (sort_.column() >= 0)
    SortBy(sort_.column(), sort_.ascending());
  else
    Refill();
}

void ListView::Clear() {
  rows_.clear();
  Refill();
}

void ListView::Refill() {
  filling_ = true;
  // Redraw stays off while every item is deleted and inserted again; the control is then repainted
  // once.
  SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(Handle());
  for (size_t r = 0; r < rows_.size(); ++r) {
    const ListRow& row = rows_[r];
    for (size_t c = 0; c < columns_.size(); ++c) {
      // Rows with fewer cells than columns show empty cells, and cells beyond the last column are
      // not shown.
      std::wstring text = platform::Wide(c < row.cells.size() ? row.cells[c] : u"");
      LVITEMW item{};
      item.mask = LVIF_TEXT | (c == 0 && row.image >= 0 ? LVIF_IMAGE : 0);
      item.iItem = static_cast<int>(r);
      item.iSubItem = static_cast<int>(c);
      item.pszText = text.data();
      item.iImage = row.image;
      // Column 0 inserts the item and later columns set its subitems; only the first column
      // carries the image.
      SendMessageW(Handle(), c == 0 ? LVM_INSERTITEMW : LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
  }
  SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(Handle(), nullptr, TRUE);
  filling_ = false;
}

std::u16string ListView::CellText(int row, int column) const {
  // Text longer than the buffer comes back cut to 1023 characters.
  std::vector<wchar_t> buffer(1024, L'\0');
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = buffer.data();
  item.cchTextMax = static_cast<int>(buffer.size());
  SendMessageW(Handle(), LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
  return platform::Narrow16(buffer.data());
}

void ListView::SortBy(int column, bool ascending) {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return;
  int selected = SelectedIndex();
  // The selected row is remembered by its address, which stays the same until rows_ is replaced,
  // so the loop below can find its new position.
  const ListRow* selectedRow = selected >= 0 ? &rows_[selected] : nullptr;
  std::vector<SortRow> keys;
  for (const ListRow& row : rows_) keys.push_back(SortRow{row.cells, row.numbers});
  std::vector<size_t> order =
      SortedOrder(keys, static_cast<size_t>(column), columns_[column].sortKind, ascending);
  std::vector<ListRow> sorted;
  int newSelected = -1;
  for (size_t index : order) {
    if (&rows_[index] == selectedRow) newSelected = static_cast<int>(sorted.size());
    sorted.push_back(std::move(rows_[index]));
  }
  rows_ = std::move(sorted);
  sort_.Set(column, ascending);
  Refill();
  ShowSortArrow();
  // Refill cleared the control's selection, so the row is selected again at its sorted position.
  if (newSelected >= 0) SetSelectedIndex(newSelected);
}

void ListView::ColumnClicked(int column) {
  if (!sortable_) return;
  SortState next = sort_;
  // SortState works out the next column and direction from the clicked column; they only take
  // effect through SortBy.
  next.Click(column);
  SortBy(next.column(), next.ascending());
}

void ListView::ShowSortArrow() {
  HWND header = ListView_GetHeader(Handle());
  for (int i = 0; i < static_cast<int>(columns_.size()); ++i) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    Header_GetItem(header, i, &item);
    // Only the sort flags change: both are cleared on every header, and one is set on the sort
    // column.
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (i == sort_.column()) item.fmt |= sort_.ascending() ? HDF_SORTUP : HDF_SORTDOWN;
    Header_SetItem(header, i, &item);
  }
}

int ListView::SelectedIndex() const {
  return ListView_GetNextItem(Handle(), -1, LVNI_SELECTED);
}

void ListView::SetSelectedIndex(int index) {
  // Item -1 applies the change to every row, clearing selection and focus before the new row is
  // marked.
  ListView_SetItemState(Handle(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  if (index < 0) return;
  ListView_SetItemState(Handle(), index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_EnsureVisible(Handle(), index, FALSE);
}

bool ListView::OnNotify(NMHDR& header, LRESULT& result) {
  result = 0;
  switch (header.code) {
    case LVN_COLUMNCLICK:
      ColumnClicked(reinterpret_cast<NMLISTVIEW&>(header).iSubItem);
      return true;
    case LVN_ITEMCHANGED: {
      auto& change = reinterpret_cast<NMLISTVIEW&>(header);
      // Only a row becoming selected raises onChange; deselection, focus-only changes and the
      // notifications caused by Refill are ignored.
      if (!filling_ && (change.uChanged & LVIF_STATE) &&
          ((change.uNewState ^ change.uOldState) & LVIS_SELECTED) && (change.uNewState & LVIS_SELECTED) &&
          onChange)
        onChange();
      return true;
    }
    case NM_DBLCLK:
      if (onDoubleClick) onDoubleClick();
      return true;
  }
  return false;
}

}  // namespace zn::ui
