#include "app/BackupCommand.h"

#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "livecopy/RegisteredService.h"
#include "outlook/OutlookControl.h"
#include "outlook/SyncPrograms.h"

namespace zn::app {

namespace {

// An unattended run, and any run with stopProgram, ends the program; with or without Outlook, so
// that a scheduled backup of browsers and files alone does not leave the program waiting.
void ShowOrEnd(BackupCommandContext& context, const BackupCommandWindow& window) {
  foundation::SettingsStore settings(context.platform);
  if (settings.ReadSettingBool(foundation::keys::kStopProgram) || context.state.scheduledRun)
    window.close();
  else
    window.show();
}

}  // namespace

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
    ShowOrEnd(context, window);
    return;
  }
  outlook::OutlookControl outlookControl(context.platform, context.controlView, context.state);
  outlookControl.OfferLiveCopyMode(livecopy::LiveCopyServiceInstalled(context.platform));
  if (outlookControl.CloseOutlookForRun()) return;
  outlook::SyncPrograms sync(context.platform, context.controlView, context.state);
  sync.StopSyncPrograms();

  window.hide();
  window.runWizard(context.installs);
  window.enable();
  outlookControl.StartOutlookProgram(context.installs);
  sync.RestartStoppedSyncProgram();

  ShowOrEnd(context, window);
}

}  // namespace zn::app
