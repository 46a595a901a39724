/*
 * Builds the backup job and the run state from the wizard's selection. The job gets the computer
 * description, the profile, the ticked data files with their links, the elements, the own files
 * and the comment. The state gets the folders, the password and the compression and test
 * preferences. ApplyRunSettings runs last, so the settings it applies follow the values set before
 * it.
 */
#include "app/backupwizard/WizardJob.h"

#include "backup/RunPreparation.h"
#include "foundation/Preferences.h"
#include "foundation/WorkingFolders.h"

namespace zn::app::wizard {

WizardRun PrepareWizardRun(platform::Platform& platform, foundation::SettingsStore& settings,
                           const outlook::TOutlookInstall& outlook, const WizardSelection& selection,
                           bool liveCopy, bool fullReport) {
  WizardRun run;
  backup::BackupJob& job = run.job;
  backup::DescribeComputer(platform.system, outlook, job);
  job.profile = selection.profile.ProfilName;
  job.autoArchiveFile = selection.profile.FArchivPST;
  for (auto& file : backup::CommentDataFiles(selection.dataFiles))
    job.dataFiles.push_back({file.n, file.path});
  job.links = backup::CommentLinks(selection.dataFiles);
  job.allDataFiles = backup::AllDataFilesTicked(selection.dataFiles);
  backup::TakeElements(selection.elements, job);
  job.ownFiles = selection.ownFiles;
  // The comment is cut again here, so a selection built elsewhere cannot exceed kMaxCommentLength.
  job.comment = selection.comment.substr(0, kMaxCommentLength);
  job.liveCopy = liveCopy;

  backup::RunState& state = run.state;
  state.profile = selection.profile.ProfilName;
  state.backupFolder = selection.backupFolder;
  // The second folder comes from the settings, not from the selection.
  state.secondFolder = foundation::WorkingFolders(platform, settings).OptionalBackupFolder();
  state.tempFolder = selection.tempFolder;
  state.password = selection.password;
  foundation::Preferences preferences(settings);
  state.compression = preferences.CompressionLevel();
  state.testBackup = preferences.TestBackup();
  state.fullReport = fullReport;
  backup::ApplyRunSettings(settings, job, state);
  return run;
}

}  // namespace zn::app::wizard
