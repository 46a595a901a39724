/*
 * Finds the installed synchronisation programs through registry lookups and drives them through
 * Check. Check stops a running program with a "/close" command line and a countdown in the wait
 * window, starts one with "/silent", and records in the shared RunControlState which program was
 * stopped. StopSyncPrograms has to run before RestartStoppedSyncProgram so that the marker refers
 * to the current run.
 */
#include "outlook/SyncPrograms.h"

#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "outlook/Messages.h"
#include "outlook/ProcessPrimitives.h"

namespace zn::outlook {

namespace {

// The first non-empty value among the keys, each looked up under HKCU and then HKLM.
std::u16string FirstValue(foundation::RegistryHelpers& reg, std::initializer_list<std::u16string> keys,
                          std::u16string_view name) {
  // Keys are tried in the given order, each under HKCU first: the second key is read under HKCU
  // only after the first key is empty under HKLM too.
  for (const auto& key : keys) {
    for (int root : {foundation::kRootCurrentUser, foundation::kRootLocalMachine}) {
      std::u16string value = reg.ReadString(root, key, name);
      if (!value.empty()) return value;
    }
  }
  return u"";
}

// Quoted so that a path with spaces stays one argument before the switch.
std::u16string Quoted(const std::u16string& path) {
  return u"\"" + path + u"\"";
}

}  // namespace

std::u16string SyncPrograms::SyncingNetProgram() {
  foundation::RegistryHelpers reg(platform_.registry, platform_.system);
  std::u16string folder =
      FirstValue(reg, {u"Software\\ASBYTE\\SYNCING.NET", u"Software\\SYNCING.NET Technologies\\SYNCING.NET"},
                 u"apppath");
  // apppath names the folder, and the program is SyncService.exe in its bin subfolder; when
  // nothing is found the path is empty, which Check treats as not installed.
  return folder.empty() ? u"" : foundation::WithBackslash(folder) + u"bin\\" + kSyncingNetProcess;
}

std::u16string SyncPrograms::SimpleSynProgram() {
  foundation::RegistryHelpers reg(platform_.registry, platform_.system);
  const std::u16string vendor = kSimpleSynVendorKey;
  return FirstValue(
      reg,
      {u"SOFTWARE\\" + vendor + u"\\SimpleSYN", u"SOFTWARE\\" + vendor + u"\\SimpleSYN Business",
       u"SOFTWARE\\Wow6432Node\\" + vendor + u"\\SimpleSYN",
       u"SOFTWARE\\Wow6432Node\\" + vendor + u"\\SimpleSYN Business"},
      u"Path");
}

bool SyncPrograms::CheckSyncingNet(bool start, bool stop) {
  static constexpr Program kProgram{u"SYNCING.NET", kSyncingNetProcess, outlook::kSyncingNet};
  return Check(kProgram, SyncingNetProgram(), start, stop);
}

bool SyncPrograms::CheckSimpleSyn(bool start, bool stop) {
  static constexpr Program kProgram{u"SimpleSYN", kSimpleSynProcess, outlook::kSimpleSyn};
  return Check(kProgram, SimpleSynProgram(), start, stop);
}

void SyncPrograms::StopSyncPrograms() {
  // Reset first so RestartStoppedSyncProgram restarts only what this call stopped; when both
  // programs were running, the marker keeps the last one, SimpleSYN, and only that one is
  // restarted.
  state_.stoppedSyncProgram = kNoSyncProgram;
  CheckSyncingNet(false, true);
  CheckSimpleSyn(false, true);
}

void SyncPrograms::RestartStoppedSyncProgram() {
  if (state_.stoppedSyncProgram == kSyncingNet) CheckSyncingNet(true, false);
  if (state_.stoppedSyncProgram == kSimpleSyn) CheckSimpleSyn(true, false);
}

bool SyncPrograms::Check(const Program& program, const std::u16string& file, bool start, bool stop) {
  // While a schedule is only being set up, or when the kNoOutlookControl setting is on, programs
  // are neither stopped nor started.
  if (state_.settingUpSchedule ||
      foundation::SettingsStore(platform_).ReadSettingBool(foundation::keys::kNoOutlookControl)) {
    return false;
  }
  if (file.empty() || !platform_.files.FileExists(file)) return false;
  bool stillRunning = false;
  if (stop) {
    if (IsProcessRunning(platform_.processControl, program.process)) {
      view_.ShowWaitWindow(messages::Filled(messages::kStoppingSyncProgram, program.name));
      platform_.processes.Run(Quoted(file) + u" /close", platform::kSwShowNormal, false, nullptr);
      // Marked as stopped as soon as the close command is sent, before it is known whether the
      // program ends.
      state_.stoppedSyncProgram = program.marker;
      stillRunning = WaitUntilEnded(program);
      view_.CloseWaitWindow();
    }
    // Re-enabled even when the program was not running.
    view_.EnableMainWindow();
  }
  // With start and stop both set, the program is started again right after it ended.
  if (start && !IsProcessRunning(platform_.processControl, program.process)) {
    platform_.processes.Run(Quoted(file) + u" /silent", platform::kSwShowNormal, false, nullptr);
  }
  if (stillRunning) {
    foundation::ShowMessageBox(platform_.prompter,
                               messages::Filled(messages::kSyncProgramWillNotEnd, program.name),
                               foundation::kProductName, foundation::kMsgError, foundation::kBtnOk);
  }
  return stillRunning;
}

bool SyncPrograms::WaitUntilEnded(const Program& program) {
  // Signed so the subtraction can go below zero. With 30000 ms and 1000 ms ticks the shown seconds
  // run from 29 down to 0; the process is checked 30 times with 29 waits in between, and the
  // result is true only if it still runs at the last check.
  int64_t left = timings_.syncWaitMs;
  for (;;) {
    if (!IsProcessRunning(platform_.processControl, program.process)) return false;
    left -= timings_.tickMs;
    // Adding 500 rounds to the nearest second.
    view_.ShowSecondsLeft(static_cast<int>((left + 500) / 1000));
    if (left <= 0) return true;
    platform_.processControl.HandleMessages(timings_.tickMs);
  }
}

}  // namespace zn::outlook
