/*
 * Checks when ShowNotification reaches the notifier: only from Windows 8 on, and only when the
 * disable setting is stored and off. A shown notification also sets ShowInActionCenter to 1.
 */
#include "app/BackupNotifications.h"

#include <gtest/gtest.h>

#include "foundation/SettingKeys.h"
#include "support/FakePlatform.h"

namespace zn::app {
namespace {

class RecordingNotifier : public platform::Notifier {
 public:
  std::vector<std::u16string> texts;
  bool Notify(std::u16string_view title, std::u16string_view text) override {
    // Every notification must carry the program's name as its title.
    EXPECT_EQ(title, u"Zentrova");
    texts.emplace_back(text);
    return true;
  }
};

TEST(BackupNotifications, OnlyFromWindows8WithTheSettingStoredAndOff) {
  struct Case {
    const char* what;
    int windowsCode;
    int disable;  // -1: not stored
    bool shown;
  };
  const Case cases[] = {
      {"Windows 7", 9, 0, false},           {"Windows 8, allowed", 10, 0, true},
      {"Windows 10, allowed", 11, 0, true}, {"switched off", 11, 1, false},
      {"never stored", 11, -1, false},
  };
  // Each case runs on a fresh fake platform, so settings from one case cannot leak into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::FakePlatform fake;
    foundation::SettingsStore settings(fake.platform);
    if (c.disable >= 0) settings.WriteSettingBool(foundation::keys::kDisableNotifications, c.disable == 1);
    RecordingNotifier notifier;
    ShowNotification(settings, notifier, c.windowsCode, u"Backup wurde gestartet.");
    EXPECT_EQ(notifier.texts.size(), c.shown ? 1u : 0u);
    // The registry value is read back and must be 1 in the shown cases; otherwise the read must
    // return -1.
    EXPECT_EQ(settings.registry().ReadInteger(
                  foundation::kRootCurrentUser,
                  u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Notifications\\Settings\\Zentrova",
                  u"ShowInActionCenter"),
              c.shown ? 1 : -1);
  }
}

}  // namespace
}  // namespace zn::app
