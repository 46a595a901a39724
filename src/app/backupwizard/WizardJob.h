#pragma once
// The job and the run's state of an interactive backup, from the wizard's selection.

#include "app/backupwizard/WizardSelection.h"
#include "backup/BackupJob.h"
#include "backup/RunState.h"
#include "foundation/SettingsStore.h"
#include "outlook/OutlookInstall.h"
#include "platform/Platform.h"

namespace zn::app::wizard {

struct WizardRun {
  backup::BackupJob job;
  backup::RunState state;
};

// The ticked data files keep their positions in the list as their numbers in the comment; the
// second backup folder, compression, test, split size and "MoveFileAtEnd" come from the settings.
WizardRun PrepareWizardRun(platform::Platform& platform, foundation::SettingsStore& settings,
                           const outlook::TOutlookInstall& outlook, const WizardSelection& selection,
                           bool liveCopy, bool fullReport);

}  // namespace zn::app::wizard
