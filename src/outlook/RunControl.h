#pragma once
// What the main window keeps and shows while Outlook and the synchronisation programs are closed
// for a backup or restore and started again afterwards.

#include <cstdint>
#include <string>

namespace zn::outlook {

enum StoppedSyncProgram : int { kNoSyncProgram = 0, kSyncingNet = 1, kSimpleSyn = 2 };

// The main window's state for one run.
struct RunControlState {
  bool OutlookAutoClosed = false;  // the program closed Outlook for this run
  bool bOutlookStarted = false;    // Outlook has been started again after this run
  int stoppedSyncProgram = kNoSyncProgram;
  bool settingUpSchedule = false;  // the backup wizard only collects the settings of a scheduled backup
  bool scheduledRun = false;       // an unattended run
};

// The main window's side: the countdown window TSyncingDlg and the main window itself.
class ControlView {
 public:
  virtual ~ControlView() = default;
  // Shows TSyncingDlg with the message (lines separated by CR LF); the main window is disabled.
  virtual void ShowWaitWindow(const std::u16string& message) = 0;
  virtual void ShowSecondsLeft(int seconds) = 0;
  virtual void CloseWaitWindow() = 0;
  virtual void EnableMainWindow() = 0;
  virtual void ShowMainWindow() = 0;
};

// How long the waits last.
struct ControlTimings {
  uint32_t closeTimeoutMs = 20000;  // per attempt to close Outlook
  uint32_t syncWaitMs = 30000;      // for a synchronisation program to end
  uint32_t tickMs = 1000;           // countdown step
};

}  // namespace zn::outlook
