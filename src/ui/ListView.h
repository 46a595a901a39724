#pragma once
// A table of rows with column headers (data files with "Datendateien", "Größe", "Ordner"). A
// click on a header sorts by that column; a second click reverses the order.

#include <functional>
#include <vector>

#include "ui/Control.h"
#include "ui/portable/ListSort.h"

namespace zn::ui {

class ImageList;

struct ListColumn {
  std::u16string caption{};
  int width = 100;  // design pixels
  SortKind sortKind = SortKind::Text;
  bool alignRight = false;
};

struct ListRow {
  std::vector<std::u16string> cells{};
  std::vector<int64_t> numbers{};  // per column, the values number columns sort by
  int image = -1;                  // index into the small image list
  std::u16string data{};
};

class ListView : public Control {
 public:
  ListView(Control& parent, std::u16string name, const Rect& bounds);

  std::function<void()> onChange;  // the selected row changed
  std::function<void()> onDoubleClick;

  void SetColumns(std::vector<ListColumn> columns);
  const std::vector<ListColumn>& Columns() const { return columns_; }
  void SetSortable(bool sortable) { sortable_ = sortable; }
  // Shares the list's inner width equally among the columns.
  void SpreadColumns();
  void SetImages(const ImageList* images);

  // Adds a row; a sorted list puts it at its place.
  void AddRow(ListRow row);
  void Clear();
  int RowCount() const { return static_cast<int>(rows_.size()); }
  // Rows in the order shown.
  const ListRow& Row(int index) const { return rows_.at(index); }
  // The text the control shows in a cell.
  std::u16string CellText(int row, int column) const;

  void SortBy(int column, bool ascending);
  // As a click on a column header.
  void ColumnClicked(int column);
  int SortColumn() const { return sort_.column(); }
  bool SortAscending() const { return sort_.ascending(); }

  int SelectedIndex() const;
  void SetSelectedIndex(int index);

 protected:
  bool OnNotify(NMHDR& header, LRESULT& result) override;
  void StyleChanged() override;

 private:
  void Refill();
  void ShowSortArrow();
  std::vector<ListColumn> columns_;
  std::vector<ListRow> rows_;
  bool sortable_ = true;
  SortState sort_;
  bool filling_ = false;
};

}  // namespace zn::ui
