#pragma once
// The removal of an installation from its uninstall information: the product's clean-up hooks,
// libraries, files, links, folders and registry entries; what is in use goes at the next
// restart. Lines the information file cannot have from an installation are reported, not
// carried out (RemovalGuard). No windows; the uninstaller's window follows it through an observer.

#include <string>
#include <vector>

#include "setup/SetupPorts.h"
#include "setup/UninstallInfo.h"

namespace zn::setup {

// The four steps the window shows.
enum UninstallStep : int { kStepProgramFiles = 1, kStepDataFiles = 2, kStepLinks = 3, kStepRegistry = 4 };

class UninstallObserver {
 public:
  virtual ~UninstallObserver() = default;
  virtual void StepStarted(int step) = 0;
  // The step's mark: a check mark, or a cross when there was nothing to do.
  virtual void StepDone(int step, bool cross) = 0;
  // The step was left out (its label is shown disabled).
  virtual void StepSkipped(int step) = 0;
  virtual void HandleMessages() = 0;
};

enum class UninstallOutcome { Cancelled, Done };

struct UninstallReport {
  UninstallOutcome outcome = UninstallOutcome::Done;
  std::vector<std::u16string> refused;  // lines not carried out
  std::vector<std::u16string> kept;     // folders left because they hold files not installed
};

// infoPath: the uninstall information file; ownPath: the running uninstaller; caption: the
// window's caption, for the restart question.
UninstallReport RunUninstall(SetupPorts& ports, const UninstallInfo& info, std::u16string_view infoPath,
                             std::u16string_view ownPath, std::u16string_view caption,
                             UninstallObserver& observer);

}  // namespace zn::setup
