#pragma once
// The backup command of the main window: the steps around the backup wizard (Outlook check and
// closing, live-copy offer, synchronisation programs, hiding the main window, ending the program
// after an unattended run).

#include <functional>
#include <vector>

#include "outlook/OutlookInstall.h"
#include "outlook/RunControl.h"
#include "outlook/VersionChoice.h"
#include "platform/Platform.h"

namespace zn::app {

struct BackupCommandWindow {
  std::function<bool()> anyWizardOpen;
  std::function<void()> disableStartTimer;
  std::function<void()> hide;
  std::function<void()> show;
  std::function<void()> enable;
  std::function<void()> close;  // ends the program
  // The wizard, modally; in an unattended run it runs the task file without cards.
  std::function<void(const std::vector<outlook::TOutlookInstall>&)> runWizard;
};

struct BackupCommandContext {
  platform::Platform& platform;
  outlook::VersionChoiceUi& versionUi;
  outlook::ControlView& controlView;
  outlook::RunControlState& state;
  std::vector<outlook::TOutlookInstall>& installs;
  bool& bOutlookInstalled;
};

void RunBackupCommand(BackupCommandContext& context, const BackupCommandWindow& window);

}  // namespace zn::app
