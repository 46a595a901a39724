#pragma once
// How a restore answers the archive engine: progress goes to the percentage and lets the user
// cancel; a file that cannot be extracted is shown and reported, and the extraction goes on with
// the next one.

#include <functional>

#include "archive/ArchiveEvents.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

// A file the archive engine cannot write: its name, the folder, the engine's text.
inline constexpr char16_t kFileCannotBeExtracted[] =
    u"Die Datei %s kann nicht nach %s entpackt werden!\r\nFehlermeldung: %s";

class RestoreArchiveEvents : public archive::ArchiveEvents {
 public:
  explicit RestoreArchiveEvents(RestoreContext& run) : run_(run) {}

  // The folder the current extraction writes to, for the failure message.
  void SetTargetFolder(std::u16string folder) { targetFolder_ = std::move(folder); }
  // Called with every progress event, so that the run's timers (the log timer) keep going.
  void SetTick(std::function<void()> tick) { tick_ = std::move(tick); }
  bool Cancelled() const { return cancelled_; }
  // Between steps: lets the window handle its messages; false once the user has cancelled.
  bool Going() {
    if (!cancelled_ && run_.observer.KeepResponsive()) cancelled_ = true;
    return !cancelled_;
  }

  bool OnProgress(const archive::Progress& progress) override;
  archive::FailureAnswer OnFileFailure(const archive::ArchiveError& error) override;
  void OnLeftoverRemoved(std::u16string_view path) override {
    run_.report.Add(archive::LeftoverRemovedText(path));
  }

 private:
  RestoreContext& run_;
  std::u16string targetFolder_;
  std::function<void()> tick_;
  bool cancelled_ = false;
};

}  // namespace zn::restore
