#pragma once
// Stops the synchronisation programs SYNCING.NET and SimpleSYN before a backup or restore (they
// hold Outlook's data files open) and starts them again afterwards.

#include <string>

#include "outlook/RunControl.h"
#include "platform/Platform.h"

namespace zn::outlook {

// The key name below SOFTWARE under which SimpleSYN's maker registers it (the maker's web domain).
inline constexpr char16_t kSimpleSynVendorKey[] = u"creativbox.net";
inline constexpr char16_t kSyncingNetProcess[] = u"SyncService.exe";
inline constexpr char16_t kSimpleSynProcess[] = u"CBN.SimpleSYN.NET.exe";

class SyncPrograms {
 public:
  SyncPrograms(platform::Platform& platform, ControlView& view, RunControlState& state,
               ControlTimings timings = {})
      : platform_(platform), view_(view), state_(state), timings_(timings) {}

  // With stop: ends the program when it runs (remembering it in the state) and waits for it with a
  // countdown. With start: starts it when it does not run. True when it did not end in time.
  bool CheckSyncingNet(bool start, bool stop);
  bool CheckSimpleSyn(bool start, bool stop);
  // Before a run: forget the last stopped program and stop both.
  void StopSyncPrograms();
  // After a run: start the program that was stopped for it.
  void RestartStoppedSyncProgram();

 private:
  struct Program {
    const char16_t* name;     // shown in the messages
    const char16_t* process;  // the program's process, watched while it ends
    int marker;
  };
  bool Check(const Program& program, const std::u16string& file, bool start, bool stop);
  // True when the program is still running after the wait.
  bool WaitUntilEnded(const Program& program);
  std::u16string SyncingNetProgram();
  std::u16string SimpleSynProgram();

  platform::Platform& platform_;
  ControlView& view_;
  RunControlState& state_;
  ControlTimings timings_;
};

}  // namespace zn::outlook
