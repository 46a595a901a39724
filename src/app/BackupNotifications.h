#pragma once
// Notifications of automated backups (start, success, failure), when the user allows them.

#include <string_view>

#include "foundation/SettingsStore.h"
#include "platform/Notifier.h"

namespace zn::app {

// Only from Windows 8 on (windowsCode 10 and up), and only when DisableNotifications is stored
// and off. Failures are not reported.
void ShowNotification(foundation::SettingsStore& settings, platform::Notifier& notifier, int windowsCode,
                      std::u16string_view text);

}  // namespace zn::app
