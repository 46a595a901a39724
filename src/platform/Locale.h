#pragma once
// The user's locale and clock: number and date conventions, local time.

#include <cstdint>
#include <optional>
#include <string>

namespace zn::platform {

struct DateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  bool operator==(const DateTime&) const = default;
};

class Locale {
 public:
  virtual ~Locale() = default;
  virtual char16_t DecimalSeparator() = 0;
  // The short date pattern, for example "dd.MM.yyyy".
  virtual std::u16string ShortDateFormat() = 0;
  // A FILETIME (UTC) as local time; nullopt when it cannot be converted.
  virtual std::optional<DateTime> LocalTimeOf(uint64_t fileTime) = 0;
  virtual DateTime Now() = 0;
};

}  // namespace zn::platform
