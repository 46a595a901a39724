#pragma once
// How a backup run answers the archive engine: progress goes to the percentage and lets the
// user cancel; a file another program holds is asked about (retry or leave it out); a stream
// error ends the archive; other failures are reported and the file is left out.

#include <functional>

#include "archive/ArchiveEvents.h"
#include "backup/BackupReport.h"
#include "backup/RunObserver.h"
#include "backup/RunState.h"
#include "platform/Prompter.h"

namespace zn::backup {

// The report line of a file the archive engine could not store.
std::u16string StoreFailureLine(const archive::ArchiveError& error);

class RunArchiveEvents : public archive::ArchiveEvents {
 public:
  RunArchiveEvents(platform::Prompter& prompter, BackupReport& report, RunObserver& observer, RunState& state)
      : prompter_(prompter), report_(report), observer_(observer), state_(state) {}

  // Browser elements and own files do not ask: a file that cannot be read is reported and left out.
  void SetQuiet(bool quiet) { quiet_ = quiet; }
  // Called with every progress event, so that timers of the run (the report timer) keep going
  // while a large file is stored.
  void SetTick(std::function<void()> tick) { tick_ = std::move(tick); }

  bool OnProgress(const archive::Progress& progress) override;
  archive::FailureAnswer OnFileFailure(const archive::ArchiveError& error) override;

 private:
  platform::Prompter& prompter_;
  BackupReport& report_;
  RunObserver& observer_;
  RunState& state_;
  bool quiet_ = false;
  std::function<void()> tick_;
};

}  // namespace zn::backup
