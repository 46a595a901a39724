/*
 * Runs once from the start timer. It stores the program path, offers the screen-reader layout,
 * then may open the update reminder. An accepted offer restarts the program and quits, and then no
 * reminder follows. The settings store, a process snapshot and the prompter are the shared pieces.
 */
#include "app/StartTimerChecks.h"

#include "app/LayoutChoice.h"
#include "app/UpdateReminder.h"
#include "foundation/MessageBox.h"
#include "foundation/SettingKeys.h"
#include "platform/Processes.h"
#include "text/Case.h"

namespace zn::app {
namespace {

namespace keys = foundation::keys;

// Matches running programs by the ending of their path, ignoring case, against two screen-reader
// program names.
bool ScreenReaderRunning(platform::ProcessControl& processes) {
  for (const platform::RunningProcess& process : processes.Snapshot()) {
    if (text::EndsWithNoCase(process.program, u"nvda.exe") ||
        text::EndsWithNoCase(process.program, u"jaws.exe"))
      return true;
  }
  return false;
}

void RecordProgramPath(const StartTimerPorts& ports) {
  const std::u16string program = ports.system.ProgramPath();
  // Writes only when the stored path differs, so an unchanged path causes no settings write.
  if (ports.settings.ReadSettingString(keys::kProgFolder) != program)
    ports.settings.WriteSettingString(keys::kProgFolder, program);
}

// True when the offer was made (then nothing else happens in this start).
bool OfferScreenReaderLayout(const StartTimerPorts& ports, const StartTimerHooks& hooks) {
  // The offer is made only while a screen reader runs and only until it has been answered once.
  if (!ScreenReaderRunning(ports.processes) || ports.settings.ReadSettingInteger(keys::kBlindAsked) == 1)
    return false;
  const int answer = foundation::ShowMessageBox(ports.prompter, kScreenReaderOffer, foundation::kProductName,
                                                foundation::kMsgConfirmation, foundation::kBtnYesNo);
  // Recorded before the answer is checked, so a "No" is never asked again.
  ports.settings.WriteSettingInteger(keys::kBlindAsked, 1);
  if (answer != platform::kIdYes) return true;
  // Layout 0 and the default style are stored first. A new instance started with the program's
  // path then reads them, and this instance quits.
  ports.settings.WriteSettingInteger(keys::kLayout, 0);
  ports.settings.WriteSettingString(keys::kStyle, kDefaultStyle);
  ports.launcher.Launch(u"open", ports.system.ProgramPath(), u"", platform::kSwShowNormal);
  hooks.quit();
  return true;
}

}  // namespace

void RunStartTimerChecks(const StartTimerPorts& ports, const StartTimerHooks& hooks, bool unattended) {
  RecordProgramPath(ports);
  if (OfferScreenReaderLayout(ports, hooks)) return;
  // Without the openUpdateCheck hook, no reminder is checked at all.
  if (hooks.openUpdateCheck && UpdateReminderDue(ports.settings, ports.locale, ports.prompter, unattended))
    hooks.openUpdateCheck();
}

}  // namespace zn::app
