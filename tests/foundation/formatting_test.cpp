// Sizes, numbers and dates as the German user sees them.
#include <gtest/gtest.h>

#include "foundation/DateFormat.h"
#include "foundation/ProgressText.h"
#include "foundation/SizeFormat.h"
#include "foundation/ValueText.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::foundation {
namespace {

TEST(SizeFormat, SwitchesUnitsAtEachPowerOf1024) {
  struct Case {
    int64_t bytes;
    std::u16string text;
  } cases[] = {
      {0, u"0 Bytes"},
      {1023, u"1023 Bytes"},
      {1024, u"1,00 KB"},
      {1536, u"1,50 KB"},
      {1048575, u"1024,00 KB"},
      {1048576, u"1,00 MB"},
      {1073741823, u"1024,00 MB"},
      {1073741824, u"1,00 GB"},
      {53687091200, u"50,00 GB"},
      {-5, u"-5 Bytes"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatSize(c.bytes, u','), c.text) << c.bytes;
  EXPECT_EQ(FormatSize(1536, u'.'), u"1.50 KB");
}

// The unit letter fixes the divisor whatever the size: 'B' gives whole bytes, and 512 MiB in 'G'
// gives 0,50. A letter that is not a known unit gives nullopt.
TEST(SizeFormat, FixedUnitAndUnknownUnit) {
  EXPECT_EQ(FormatSizeInUnit(u'B', 1536, u','), u"1536 Bytes");
  EXPECT_EQ(FormatSizeInUnit(u'K', 1536, u','), u"1,50 KB");
  EXPECT_EQ(FormatSizeInUnit(u'M', 3145728, u','), u"3,00 MB");
  EXPECT_EQ(FormatSizeInUnit(u'G', 536870912, u','), u"0,50 GB");
  EXPECT_EQ(FormatSizeInUnit(u'X', 1536, u','), std::nullopt);
}

// Here a division happens only while the value is above 1024, so exactly 1024 stays "1024 Bytes"
// and 1 MiB stays "1024,00 kB". The kilo unit is written "kB". Past GB, the quotient keeps its two
// decimals but loses its unit: 2 TiB reads "2,00".
TEST(SizeFormat, CompactFormDividesWhileTheQuotientExceedsOne) {
  struct Case {
    int64_t bytes;
    std::u16string text;
  } cases[] = {
      {0, u"0 Bytes"},          {1024, u"1024 Bytes"},
      {1025, u"1,00 kB"},       {1536, u"1,50 kB"},
      {3145728, u"3,00 MB"},    {1048576, u"1024,00 kB"},
      {5368709120, u"5,00 GB"}, {1099511627776, u"1024,00 GB"},
      {2199023255552, u"2,00"}, {1125899906842624 * 3, u"3,00"},  // beyond GB: no unit
  };
  for (const auto& c : cases) EXPECT_EQ(FormatSizeCompact(c.bytes, u','), c.text) << c.bytes;
}

// The console's progress line: speed and time left only once there is something to measure.
TEST(ProgressText, FilePercentSpeedAndTimeLeft) {
  // Half a second is too short to show a speed. After 2 s, 45 MiB gives 22,5 MB/s, and the 55 MiB
  // left gives 0:02. 3 of 3603 MiB is shown as 0 %, while the 3600 MiB left at 1,0 MB/s gives
  // 1:00:00. A finished file shows no time left, and a zero total counts as 100 %. The long path
  // is cut to exactly 44 characters by dropping leading folders behind "...".
  constexpr uint64_t kMiB = 1024 * 1024;
  struct Case {
    const char16_t* name;
    uint64_t done, total;
    double seconds;
    std::u16string line;
  } cases[] = {
      {u"Büro.pst", 0, 100 * kMiB, 0.0, u"Büro.pst  0 %"},
      {u"Büro.pst", 45 * kMiB, 100 * kMiB, 0.5, u"Büro.pst  45 %"},
      {u"Büro.pst", 45 * kMiB, 100 * kMiB, 2.0, u"Büro.pst  45 %  22,5 MB/s  noch 0:02"},
      {u"Archiv.pst", 3 * kMiB, 3603 * kMiB, 3.0, u"Archiv.pst  0 %  1,0 MB/s  noch 1:00:00"},
      {u"fertig.pst", 10 * kMiB, 10 * kMiB, 4.0, u"fertig.pst  100 %  2,5 MB/s"},
      {u"leer.txt", 0, 0, 0.0, u"leer.txt  100 %"},
      {u"C:\\Users\\Anna\\Documents\\Outlook-Dateien\\Ein sehr langer Name.pst", 1, 2, 0.0,
       u"...\\Outlook-Dateien\\Ein sehr langer Name.pst  50 %"},
  };
  // Both sides go through PrintToString so that a failing case prints readable text instead of raw
  // char16_t values.
  for (const Case& c : cases)
    EXPECT_EQ(test::PrintToString(ProgressText(c.name, c.done, c.total, c.seconds, u',', 44)),
              test::PrintToString(c.line));
}

TEST(ValueText, RoundsHalvesAwayFromZero) {
  EXPECT_DOUBLE_EQ(RoundDecimals(2.675, 2), 2.68);
  EXPECT_DOUBLE_EQ(RoundDecimals(-2.5, 0), -3);
  EXPECT_DOUBLE_EQ(RoundDecimals(1.9073486328125, 3), 1.907);
  EXPECT_DOUBLE_EQ(RoundDecimals(1.2344, 3), 1.234);
  EXPECT_DOUBLE_EQ(RoundDecimals(1.2345, 3), 1.235);
  EXPECT_EQ(FormatFixed(1.5, 3, u','), u"1,500");
  EXPECT_EQ(BoolText(true), u"true");
  EXPECT_EQ(BoolText(false), u"false");
}

// Day and month are padded to two digits. File times are shown as date, comma, then hours, minutes
// and seconds.
TEST(DateFormat, DayMonthYearWithDotsAndFileTimes) {
  EXPECT_EQ(FormatDateDMY({2024, 3, 5}), u"05.03.2024");
  test::FakeLocale locale;
  // 2024-12-31 13:45:10 UTC; the fake locale shows UTC.
  EXPECT_EQ(FormatFileTime(locale, 133801263100000000ull), u"31.12.2024, 13:45:10");
  EXPECT_EQ(FormatFileTime(locale, 5), u"") << "before 1970 the fake cannot convert";
}

// Year-first text is tried as year-month-day and then as year-day-month, and other text as
// day-month-year and then month-day-year. With 2026 as the reference, the two-digit years 24 and
// 80 become 2024 and 1980. Any failure, including a day that exists in neither order or fewer than
// three parts, gives 1970-01-01.
TEST(DateFormat, ParsesTheUsualOrders) {
  struct Case {
    std::u16string text;
    platform::DateTime date;
  } cases[] = {
      {u"2024-03-05", {2024, 3, 5}},                                  // year first: year-month-day
      {u"2024-13-05", {2024, 5, 13}},                                 // then year-day-month
      {u"05.03.2024", {2024, 3, 5}},                                  // day-month-year
      {u"03/25/2024", {2024, 3, 25}},                                 // then month-day-year
      {u"5.3.24", {2024, 3, 5}},                                      // two-digit year
      {u"5.3.80", {1980, 3, 5}},      {u"29.02.2023", {1970, 1, 1}},  // no such day either way
      {u"Montag", {1970, 1, 1}},      {u"", {1970, 1, 1}},           {u"1.2", {1970, 1, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseDateFlexible(c.text, 2026), c.date) << test::PrintToString(c.text);
}

}  // namespace
}  // namespace zn::foundation
