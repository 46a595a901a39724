#pragma once
// What the start timer does once after the main window appeared in an interactive run: record the
// program's path, offer the screen-reader layout, remind of the update check.

#include <functional>

#include "foundation/SettingsStore.h"
#include "platform/Locale.h"
#include "platform/ProcessControl.h"
#include "platform/Prompter.h"
#include "platform/ShellLauncher.h"
#include "platform/System.h"

namespace zn::app {

inline constexpr char16_t kScreenReaderOffer[] =
    u"Im Speicher wurde eine Screenreader Software gefunden. Möchten Sie auf die blindenfreundliche Version "
    u"der "
    u"Software umschalten?";

struct StartTimerPorts {
  foundation::SettingsStore& settings;
  platform::ProcessControl& processes;
  platform::System& system;
  platform::ShellLauncher& launcher;
  platform::Prompter& prompter;
  platform::Locale& locale;
};

struct StartTimerHooks {
  std::function<void()> quit;             // ends this instance after it started the program again
  std::function<void()> openUpdateCheck;  // the update check in its automatic mode; absent: no reminder
};

void RunStartTimerChecks(const StartTimerPorts& ports, const StartTimerHooks& hooks, bool unattended);

}  // namespace zn::app
