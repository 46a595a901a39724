/*
 * Win32 adapter for Locale: the user's decimal separator and short date format, and local times.
 */
#pragma once
#include "platform/Locale.h"

namespace zn::platform {

class Win32Locale : public Locale {
 public:
  char16_t DecimalSeparator() override;
  std::u16string ShortDateFormat() override;
  std::optional<DateTime> LocalTimeOf(uint64_t fileTime) override;
  DateTime Now() override;
};

}  // namespace zn::platform
