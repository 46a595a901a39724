#pragma once
// MS-DOS date and time fields of the headers (local time, two-second steps, 1980-2107).

#include <cstdint>

#include "platform/Locale.h"

namespace zn::archive {

struct DosStamp {
  uint16_t time = 0;
  uint16_t date = 0;
};

DosStamp ToDos(const platform::DateTime& local);
platform::DateTime FromDos(uint16_t time, uint16_t date);

}  // namespace zn::archive
