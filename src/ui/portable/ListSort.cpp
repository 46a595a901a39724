/*
 * Orders list-view rows. CompareNatural compares text letter by letter through UpperChar and reads
 * runs of digits as numbers. SortedOrder uses it, or each row's numbers, to return row indices in
 * display order without moving the rows. SortState holds the header's sort column and direction.
 */
#include "ui/portable/ListSort.h"

#include <algorithm>
#include <numeric>

#include "text/Case.h"

namespace zn::ui {

namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// Compares two runs of digits by value: without leading zeros the longer run is larger.
int CompareDigitRuns(std::u16string_view a, std::u16string_view b) {
  auto strip = [](std::u16string_view s) {
    size_t zeros = 0;
    while (zeros + 1 < s.size() && s[zeros] == u'0') ++zeros;
    return s.substr(zeros);
  };
  std::u16string_view x = strip(a), y = strip(b);
  // After stripping, "007" is "7", which is shorter than "12", so it sorts first; runs of equal
  // length compare digit by digit.
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  int c = x.compare(y);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

size_t DigitRunEnd(std::u16string_view s, size_t from) {
  while (from < s.size() && IsDigit(s[from])) ++from;
  return from;
}

}  // namespace

int CompareNatural(std::u16string_view a, std::u16string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    // "file9" sorts before "file10", because the runs 9 and 10 compare by value.
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      size_t endA = DigitRunEnd(a, i), endB = DigitRunEnd(b, j);
      if (int c = CompareDigitRuns(a.substr(i, endA - i), b.substr(j, endB - j))) return c;
      i = endA;
      j = endB;
      continue;
    }
    char16_t x = text::UpperChar(a[i]), y = text::UpperChar(b[j]);
    if (x != y) return x < y ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  // Equal apart from case or leading zeros: fall back to the plain order for a stable result.
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::vector<size_t> SortedOrder(const std::vector<SortRow>& rows, size_t column, SortKind kind,
                                bool ascending) {
  std::vector<size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  // A row without this column sorts as 0 or as empty text.
  auto number = [column](const SortRow& row) {
    return column < row.numbers.size() ? row.numbers[column] : 0;
  };
  auto cell = [column](const SortRow& row) {
    return column < row.cells.size() ? std::u16string_view(row.cells[column]) : std::u16string_view();
  };
  auto compare = [&](size_t x, size_t y) {
    int c = 0;
    if (kind == SortKind::Number) {
      int64_t a = number(rows[x]), b = number(rows[y]);
      c = a < b ? -1 : (a > b ? 1 : 0);
    } else {
      c = CompareNatural(cell(rows[x]), cell(rows[y]));
    }
    // Descending flips the comparison rather than reversing the result, so stable_sort keeps equal
    // rows in their given order either way.
    return ascending ? c < 0 : c > 0;
  };
  std::stable_sort(order.begin(), order.end(), compare);
  return order;
}

void SortState::Click(int column) {
  // A second click on the same column flips the direction; a new column starts ascending.
  if (column == column_) {
    ascending_ = !ascending_;
    return;
  }
  column_ = column;
  ascending_ = true;
}

}  // namespace zn::ui
