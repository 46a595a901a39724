#pragma once
// Sorting the rows of lists by a column, the way Explorer does: text naturally ("Teil 2" before
// "Teil 10") and without regard to case, numbers by value.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zn::ui {

enum class SortKind { Text, Number };

// <0, 0, >0. Runs of digits compare by value, everything else without regard to case.
int CompareNatural(std::u16string_view a, std::u16string_view b);

// A row as the sort sees it: the cell texts and, for number columns, the values behind them
// (a size shown as "1,50 MB" sorts by its bytes).
struct SortRow {
  std::vector<std::u16string> cells{};
  std::vector<int64_t> numbers{};  // per column; missing entries count as 0
};

// The order of the rows (indexes into rows) sorted by one column; stable.
std::vector<size_t> SortedOrder(const std::vector<SortRow>& rows, size_t column, SortKind kind,
                                bool ascending);

// Which column a list is sorted by: clicking the sorted column reverses the order, clicking
// another one sorts by it ascending.
class SortState {
 public:
  void Click(int column);
  void Set(int column, bool ascending) {
    column_ = column;
    ascending_ = ascending;
  }
  int column() const { return column_; }
  bool ascending() const { return ascending_; }

 private:
  int column_ = -1;
  bool ascending_ = true;
};

}  // namespace zn::ui
