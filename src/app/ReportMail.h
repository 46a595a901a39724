#pragma once
// The mail with the report of an unattended backup, as the settings ask for it.

#include <optional>
#include <string_view>

#include "foundation/SettingsStore.h"
#include "platform/Locale.h"
#include "platform/MailClient.h"

namespace zn::app {

// A date in a Windows short-date pattern ("dd.MM.yyyy", "d/M/yy"); other letters stay as they are.
std::u16string FormatShortDate(std::u16string_view pattern, const platform::DateTime& date);

// nullopt when no mail is due: an interactive run, a successful run with "only on failure", no
// address. Addresses are separated by ";".
std::optional<platform::MailMessage> ReportMailFor(foundation::SettingsStore& settings,
                                                   platform::Locale& locale, bool unattended, bool okay,
                                                   std::u16string_view report);

}  // namespace zn::app
