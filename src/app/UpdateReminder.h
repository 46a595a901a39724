#pragma once
// The reminder to look for an update after the period the user set.

#include "foundation/SettingsStore.h"
#include "platform/Locale.h"
#include "platform/Prompter.h"

namespace zn::app {

// True when the user wants to look for an update now. Records today as the last reminder when it
// asks, and when no reminder was recorded yet (then without asking).
bool UpdateReminderDue(foundation::SettingsStore& settings, platform::Locale& locale,
                       platform::Prompter& prompter, bool unattended);

}  // namespace zn::app
