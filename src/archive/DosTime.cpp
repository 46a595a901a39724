/*
 * Converts between a local DateTime and the packed MS-DOS time and date words, in both directions.
 */
#include "archive/DosTime.h"

#include <algorithm>

namespace zn::archive {

DosStamp ToDos(const platform::DateTime& t) {
  // Years before 1980 become 1980-01-01 00:00:00, the earliest date the fields can hold.
  if (t.year < 1980) return DosStamp{0, (1 << 5) | 1};
  int year = std::min(t.year, 2107) - 1980;
  return DosStamp{static_cast<uint16_t>((t.hour << 11) | (t.minute << 5) | (t.second / 2)),
                  static_cast<uint16_t>((year << 9) | (t.month << 5) | t.day)};
}

platform::DateTime FromDos(uint16_t time, uint16_t date) {
  platform::DateTime t;
  t.year = 1980 + (date >> 9);
  t.month = (date >> 5) & 0x0F;
  t.day = date & 0x1F;
  t.hour = time >> 11;
  t.minute = (time >> 5) & 0x3F;
  t.second = (time & 0x1F) * 2;
  return t;
}

}  // namespace zn::archive
