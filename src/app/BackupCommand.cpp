#include "app/BackupCommand.h"

#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "outlook/OutlookControl.h"
#include "outlook/SyncPrograms.h"

namespace zn::app {

void RunBackupCommand(BackupCommandContext& context, const BackupCommandWindow& window) {
  if (window.anyWizardOpen()) return;
  window.disableStartTimer();
  context.bOutlookInstalled =
      outlook::GetOutlookVersionToUse(context.platform, context.versionUi, context.installs);
  context.state.OutlookAutoClosed = false;
  context.state.bOutlookStarted = false;
  if (!context.bOutlookInstalled) {
    // Browsers and own files can still be backed up.
    window.hide();
    window.runWizard(context.installs);
    window.show();
    return;
  }
  outlook::OutlookControl outlookControl(context.platform, context.controlView, context.state);
  outlookControl.OfferLiveCopyMode();
  if (outlookControl.CloseOutlookForRun()) return;
  outlook::SyncPrograms sync(context.platform, context.controlView, context.state);
  sync.StopSyncPrograms();

  window.hide();
  window.runWizard(context.installs);
  window.enable();
  outlookControl.StartOutlookProgram(context.installs);
  sync.RestartStoppedSyncProgram();

  foundation::SettingsStore settings(context.platform);
  if (settings.ReadSettingBool(foundation::keys::kStopProgram) || context.state.scheduledRun)
    window.close();
  else
    window.show();
}

}  // namespace zn::app
