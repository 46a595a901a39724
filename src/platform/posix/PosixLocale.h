#pragma once
// The Locale port over the C library's local time, for native tests and benchmarks.

#include "platform/Locale.h"

namespace zn::platform {

class PosixLocale : public Locale {
 public:
  char16_t DecimalSeparator() override { return u','; }
  std::u16string ShortDateFormat() override { return u"dd.MM.yyyy"; }
  std::optional<DateTime> LocalTimeOf(uint64_t fileTime) override;
  DateTime Now() override;
};

}  // namespace zn::platform
