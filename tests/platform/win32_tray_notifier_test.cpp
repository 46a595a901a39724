// Notifications of automated backups through the notification area of the running shell.
#include <gtest/gtest.h>

#include "platform/win32/Win32TrayNotifier.h"

namespace zn::platform {
namespace {

TEST(Win32TrayNotifier, TheShellTakesTheIconAndItsBalloons) {
  for (int round = 0; round < 2; ++round) {  // the second notifier finds the first one's icon gone
    SCOPED_TRACE(round);
    Win32TrayNotifier notifier;
    EXPECT_TRUE(notifier.Notify(u"Zentrova", u"Backup wurde gestartet."));
    EXPECT_TRUE(notifier.Notify(u"Zentrova", u"Backup war ERFOLGREICH!"));
  }
}

}  // namespace
}  // namespace zn::platform
