/*
 * Shows a desktop notification through the given notifier, but only after the current user's
 * notification settings have been set so that it also appears in the action center.
 */
#include "app/BackupNotifications.h"

#include "foundation/SettingKeys.h"

namespace zn::app {
namespace {

constexpr char16_t kNotificationSettings[] =
    u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Notifications\\Settings\\Zentrova";

}  // namespace

void ShowNotification(foundation::SettingsStore& settings, platform::Notifier& notifier, int windowsCode,
                      std::u16string_view text) {
  namespace keys = foundation::keys;
  if (windowsCode < 10 || !settings.SettingExists(keys::kDisableNotifications) ||
      settings.ReadSettingBool(keys::kDisableNotifications))
    return;
  // This value is written before every shown notification, not only the first one, so a value that
  // was cleared is set again before Notify runs.
  settings.registry().WriteInteger(foundation::kRootCurrentUser, kNotificationSettings, u"ShowInActionCenter",
                                   1);
  notifier.Notify(u"Zentrova", text);
}

}  // namespace zn::app
