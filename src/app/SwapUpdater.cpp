/*
 * Waits for any running Updater.exe to end, then puts Updater.ex_ in place of Updater.exe in the
 * given folder and restarts this program where needed. SwapUpdater drives the steps:
 * WaitForUpdaterToEnd polls the process list through UpdaterRunning, the file ports do the swap,
 * and StartAgain relaunches the program with this process's arguments. The relaunch is elevated
 * through "runas" when a non-admin user could not replace the file.
 */
#include "app/SwapUpdater.h"

#include <string>

#include "foundation/CommandLine.h"
#include "platform/Processes.h"
#include "text/Case.h"

namespace zn::app {
namespace {

// With these values the wait lasts at most 200 + 5000 + 200 ms: up to 50 checks, 100 ms apart,
// between two settling pauses.
constexpr uint32_t kSettleMs = 200, kUpdaterWaitMs = 5000, kCheckIntervalMs = 100;

bool UpdaterRunning(platform::ProcessControl& processes) {
  for (const platform::RunningProcess& process : processes.Snapshot()) {
    // The match is a case-insensitive suffix test on the program path, so any program whose name
    // ends in Updater.exe counts.
    if (text::EndsWithNoCase(process.program, u"Updater.exe")) return true;
  }
  return false;
}

void WaitForUpdaterToEnd(const SwapUpdaterPorts& ports) {
  ports.system.Pause(kSettleMs);
  for (uint32_t waited = 0; waited < kUpdaterWaitMs && UpdaterRunning(ports.processes);
       waited += kCheckIntervalMs)
    ports.processes.HandleMessages(kCheckIntervalMs);
  ports.system.Pause(kSettleMs);
}

bool StartAgain(const SwapUpdaterPorts& ports, std::u16string_view verb) {
  const std::u16string arguments = foundation::CommandLineTail(ports.system.CommandLine());
  return platform::Launched(
      ports.launcher.Launch(verb, ports.system.ProgramPath(), arguments, platform::kSwShowNormal));
}

}  // namespace

bool SwapUpdater(const SwapUpdaterPorts& ports, std::u16string_view folder) {
  WaitForUpdaterToEnd(ports);
  const std::u16string newCopy = std::u16string(folder) + u"Updater.ex_";
  const std::u16string updater = std::u16string(folder) + u"Updater.exe";
  if (!ports.files.FileExists(newCopy)) return false;

  if (!ports.files.FileExists(updater)) {
    if (!ports.files.Rename(newCopy, updater, false)) return false;
    return StartAgain(ports, u"open");
  }
  const bool admin = ports.system.IsUserAdmin();
  if (ports.files.RemoveFile(updater) && ports.files.Rename(newCopy, updater, false)) {
    // After a successful swap, a non-admin gets false and this instance goes on; an admin gets
    // true only if the restart launched.
    if (!admin) return false;
    if (StartAgain(ports, u"open")) return true;
  }
  // An admin whose swap or restart failed gets false; a non-admin whose swap failed restarts
  // elevated.
  if (admin) return false;
  return StartAgain(ports, u"runas");
}

}  // namespace zn::app
