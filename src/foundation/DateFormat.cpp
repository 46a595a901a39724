/*
 * Formats dates, times and durations as fixed German-style text, and reads dates typed in several
 * orders. Every formatted field goes through TwoDigits, so fields are zero-padded. Parsing picks a
 * separator, turns the text into numeric parts with SplitParts, and lets MakeDate place two-digit
 * years in a century and check month and day.
 */
#include "foundation/DateFormat.h"

#include <optional>
#include <vector>

#include "text/Numbers.h"

namespace zn::foundation {

namespace {

std::u16string TwoDigits(int v) {
  // Only the last two decimal digits are kept: 2024 gives "24". FourDigits joins two such pairs to
  // build the year.
  return std::u16string{static_cast<char16_t>(u'0' + v / 10 % 10), static_cast<char16_t>(u'0' + v % 10)};
}

std::u16string FourDigits(int v) {
  return TwoDigits(v / 100) + TwoDigits(v % 100);
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

bool IsLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

struct Part {
  int value;
  size_t digits;
};

std::optional<platform::DateTime> MakeDate(Part y, Part m, Part d, int currentYear) {
  int year = y.value;
  // Digit count, not value, decides: "0024" stays year 24. With currentYear 2024, the base is
  // 1974; "85" becomes 1985, and "30" becomes 1930, which is below the base, so it moves to 2030.
  if (y.digits <= 2) {
    int centuryBase = currentYear - 50;
    year += centuryBase / 100 * 100;
    if (year < centuryBase) year += 100;
  }
  if (year < 1 || year > 9999 || m.value < 1 || m.value > 12) return std::nullopt;
  if (d.value < 1 || d.value > DaysInMonth(year, m.value)) return std::nullopt;
  platform::DateTime date;
  date.year = year;
  date.month = m.value;
  date.day = d.value;
  return date;
}

std::vector<Part> SplitParts(std::u16string_view text, char16_t separator) {
  std::vector<Part> parts;
  size_t start = 0;
  // The loop uses <=, so a trailing separator yields an empty last piece, which fails and rejects
  // the whole text; empty text fails the same way.
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::u16string_view::npos) end = text.size();
    std::u16string_view piece = text.substr(start, end - start);
    auto value = text::ParseInt(piece);
    // A piece must be one to four plain digits, so signs, blanks and longer numbers make
    // SplitParts return no parts.
    bool digitsOnly = !piece.empty() && piece.size() <= 4;
    for (char16_t c : piece) digitsOnly = digitsOnly && IsDigit(c);
    if (!value || !digitsOnly) return {};
    parts.push_back({*value, piece.size()});
    start = end + 1;
  }
  return parts;
}

}  // namespace

std::u16string FormatDateDMY(const platform::DateTime& date) {
  return TwoDigits(date.day) + u"." + TwoDigits(date.month) + u"." + FourDigits(date.year);
}

std::u16string FormatFileTime(platform::Locale& locale, uint64_t fileTime) {
  auto t = locale.LocalTimeOf(fileTime);
  if (!t) return {};
  return FormatDateDMY(*t) + u", " + TwoDigits(t->hour) + u":" + TwoDigits(t->minute) + u":" +
         TwoDigits(t->second);
}

std::u16string FormatDateTime(const platform::DateTime& time) {
  return FormatDateDMY(time) + u" " + TwoDigits(time.hour) + u":" + TwoDigits(time.minute) + u":" +
         TwoDigits(time.second);
}

std::u16string FormatShortTime(const platform::DateTime& time) {
  return TwoDigits(time.hour) + u":" + TwoDigits(time.minute);
}

std::u16string FormatElapsed(int64_t seconds) {
  // Negative durations show as 00:00:00. At 360000 seconds the hours reach 100 and are written in
  // full, giving "100:00:00".
  if (seconds < 0) seconds = 0;
  int64_t hours = seconds / 3600;
  std::u16string h = hours < 100 ? TwoDigits(static_cast<int>(hours)) : text::IntText(hours);
  return h + u":" + TwoDigits(static_cast<int>(seconds / 60 % 60)) + u":" +
         TwoDigits(static_cast<int>(seconds % 60));
}

platform::DateTime ParseDateFlexible(std::u16string_view text, int currentYear) {
  char16_t separator = u'.';
  // With no non-digit at all, the separator stays '.', SplitParts yields one part, and the result
  // is the default date.
  for (char16_t c : text) {
    if (!IsDigit(c)) {
      separator = c;
      break;
    }
  }
  auto parts = SplitParts(text, separator);
  if (parts.size() == 3) {
    // The first part counts as a year when characters 1 and 2 are digits. "2024-12-31" is read
    // year-first; in "31.12.24", text[2] is '.', so the order is day-month-year.
    bool yearFirst = text.size() > 2 && IsDigit(text[1]) && IsDigit(text[2]);
    auto first = yearFirst ? MakeDate(parts[0], parts[1], parts[2], currentYear)
                           : MakeDate(parts[2], parts[1], parts[0], currentYear);
    if (first) return *first;
    // The second try swaps month and day. For "12/31/2024", the first try fails with month 31, and
    // the second gives 31 December.
    auto second = yearFirst ? MakeDate(parts[0], parts[2], parts[1], currentYear)
                            : MakeDate(parts[2], parts[0], parts[1], currentYear);
    if (second) return *second;
  }
  return platform::DateTime{};
}

}  // namespace zn::foundation
