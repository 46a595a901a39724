#pragma once
// Dates as text and back.

#include <cstdint>
#include <string>

#include "platform/Locale.h"

namespace zn::foundation {

// "DD.MM.YYYY" whatever the locale.
std::u16string FormatDateDMY(const platform::DateTime& date);
// A file time (UTC) in local time as "31.12.2024, 13:45:10"; empty when it cannot be converted.
std::u16string FormatFileTime(platform::Locale& locale, uint64_t fileTime);
// "31.12.2024 13:45:10", the date and time of the German locale.
std::u16string FormatDateTime(const platform::DateTime& time);
// "13:45", the short time of the German locale.
std::u16string FormatShortTime(const platform::DateTime& time);
// A duration as "hh:mm:ss"; hours beyond 99 keep all their digits.
std::u16string FormatElapsed(int64_t seconds);
// Reads a date in one of the usual orders: year-month-day or year-day-month when the text starts
// with a year, else day-month-year or month-day-year; the separator is the first non-digit.
// 01.01.1970 when nothing fits. Two-digit years fall into the hundred years from currentYear - 50.
platform::DateTime ParseDateFlexible(std::u16string_view text, int currentYear);

}  // namespace zn::foundation
