/*
 * Runs the backup of one task file without a user. PrepareTaskRun reads the task file and builds
 * the job and run state from it and from this computer's profile, data files and settings,
 * refusing with a message box when the task cannot run. RunUnattendedBackup then checks free
 * space, runs the backup and finishes it, turning each outcome into an UnattendedResult.
 * Preparation has to come first, since the free-space check and the run both read the job and
 * state it fills.
 */
#include "backup/UnattendedBackup.h"

#include "automation/TaskFile.h"
#include "automation/TaskRunSettings.h"
#include "backup/ArchiveMetadata.h"
#include "backup/BackupArchive.h"
#include "backup/BackupSelection.h"
#include "backup/FinishBackup.h"
#include "backup/FreeSpaceCheck.h"
#include "backup/LackOfSpace.h"
#include "backup/OwnFileList.h"
#include "backup/RunBackup.h"
#include "backup/RunPreparation.h"
#include "backup/UnattendedDataFiles.h"
#include "browsers/BrowserInstalled.h"
#include "browsers/OperaLocations.h"
#include "foundation/FileProbes.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "foundation/WorkingFolders.h"
#include "outlook/DataFiles.h"
#include "outlook/Profiles.h"
#include "text/Numbers.h"

namespace zn::backup {
namespace {

// Shows the text as an error box with only an OK button and returns a result whose flags stay
// false, so the caller sees a run that neither started nor succeeded.
UnattendedResult NotStarted(platform::Platform& platform, std::u16string message) {
  foundation::ShowMessageBox(platform.prompter, message, {}, foundation::kMsgError, foundation::kBtnOk);
  UnattendedResult result;
  result.message = std::move(message);
  return result;
}

// The run does not start; its report and the history log say why.
UnattendedResult LackOfSpace(AfterRunContext& run, const FreeSpaceResult& space,
                             const AfterRunServices& services) {
  UnattendedResult result;
  result.reportPath = EndRunForLackOfSpace(run, space, services).reportPath;
  // Only the first shortage line becomes the message; the report path comes from ending the run.
  result.message = ShortageLines(space, run.platform.locale.DecimalSeparator()).front();
  return result;
}

// The profile's data files and AutoArchive file as the registry names them.
outlook::MailProfile ReadProfile(platform::Platform& platform, int outlookVersion,
                                 const std::u16string& profileName) {
  outlook::MailProfile profile;
  profile.ProfilName = profileName;
  // Without an installed version there is no registry place to read, so the profile carries only
  // its name and no data files.
  if (outlookVersion <= 0) return profile;
  outlook::Profiles profiles(platform, text::IntText(outlookVersion));
  outlook::ReadDataFiles(platform, profile, profiles.Root(), true);
  return profile;
}

}  // namespace

std::optional<PreparedTaskRun> PrepareTaskRun(platform::Platform& platform, std::u16string_view taskFile,
                                              const outlook::TOutlookInstall& outlook,
                                              livecopy::LiveCopyClient* liveCopy, std::u16string& message) {
  // Each refusal shows its text through NotStarted and passes it out through message before giving
  // nullopt.
  const auto refuse = [&](std::u16string text) -> std::optional<PreparedTaskRun> {
    message = NotStarted(platform, std::move(text)).message;
    return std::nullopt;
  };
  const auto task = automation::ReadTaskFile(platform, taskFile);
  // All refusals, including the missing data file below, come before MakeFolders, so a refused
  // task creates no backup folder.
  if (!task) return refuse(std::u16string(kTaskFileMissing));
  if (task->profileName.empty()) return refuse(std::u16string(kTaskFileBroken));
  if (task->passwordForm == automation::PasswordForm::Unreadable)
    return refuse(std::u16string(kTaskPasswordUnreadable));

  const int version = outlook.Version;
  PreparedTaskRun prepared;
  BackupJob& job = prepared.job;
  DescribeComputer(platform.system, outlook, job);
  job.profile = task->profileName;
  const outlook::MailProfile profile = ReadProfile(platform, version, task->profileName);
  job.autoArchiveFile = profile.FArchivPST;

  const UnattendedDataFiles dataFiles =
      ChooseUnattendedDataFiles(platform.files, task->allDataFiles, profile, task->dataFiles);
  if (!dataFiles.missing.empty()) return refuse(dataFiles.Message());
  for (const CommentDataFile& file : dataFiles.files) {
    // A data file that is a symbolic link is saved under its target, and the target and link pair
    // is kept in job.links; a plain file keeps its own path and its number.
    const std::optional<std::u16string> target = platform.files.SymbolicLinkTarget(file.path);
    if (target) job.links.push_back({*target, file.path});
    job.dataFiles.push_back({file.n, target.value_or(file.path)});
  }
  job.allDataFiles = task->allDataFiles;
  // The own files the user chose to remember go into every scheduled backup as well.
  OwnFileList ownFiles(platform.folders.Path(platform::ShellFolder::Documents));
  if (ownFiles.Load(platform)) job.ownFiles = ownFiles.Entries();
  job.excludeOst = task->noOstFiles;
  job.closeEdge = task->closeEdge;

  // The selection is offered the elements detected for this version before the task's ticks are
  // applied, and the result is then copied into the job.
  BackupSelection selection;
  selection.Offer(DetectElementContext(platform, version));
  selection.ApplyFileKeyTicks(task->ticks);
  TakeElements(selection, job);

  foundation::SettingsStore store(platform);
  const automation::TaskRunSettings settings = automation::RunSettingsOf(platform, *task);
  foundation::WorkingFolders folders(platform, store);
  RunState& state = prepared.state;
  state.unattended = true;
  state.taskFile = std::u16string(taskFile);
  state.profile = task->profileName;
  // The task's save path wins; an empty one falls back to the working folders' backup folder, and
  // either gets a trailing backslash before the folder is created.
  state.backupFolder =
      foundation::WithBackslash(settings.savePath.empty() ? folders.BackupFolder(true) : settings.savePath);
  platform.files.MakeFolders(state.backupFolder);
  state.secondFolder = settings.savePathOpt;
  state.tempFolder = foundation::WithBackslash(folders.TempFolder());
  state.password = task->password;
  state.compression = settings.compression;
  state.testBackup = settings.testBackup;
  state.keepBackups = settings.maxBackups;
  ApplyRunSettings(store, job, state);
  // Live copy is used only when a client was given and it reports itself in use.
  job.liveCopy = liveCopy != nullptr && liveCopy->InUse();
  return prepared;
}

UnattendedResult RunUnattendedBackup(platform::Platform& platform, std::u16string_view taskFile,
                                     const UnattendedOptions& options, RunObserver& observer) {
  std::u16string message;
  std::optional<PreparedTaskRun> prepared =
      PrepareTaskRun(platform, taskFile, options.outlook, options.liveCopy, message);
  // PrepareTaskRun has already shown the message, so only its text is passed on.
  if (!prepared) {
    UnattendedResult result;
    result.message = std::move(message);
    return result;
  }
  BackupJob& job = prepared->job;
  RunState& state = prepared->state;
  livecopy::LiveCopyClient* liveCopy = options.liveCopy;

  BackupReport report(observer);
  AfterRunContext run{platform, state, report, observer};
  const FreeSpaceResult space = CheckFreeSpace(platform, job, state);
  // Too little room ends the run before any BackupRun exists; the result then carries only the
  // report path and the message.
  if (!space.ok()) return LackOfSpace(run, space, options.services);
  RunHooks hooks = ReportHooks(run);
  hooks.liveCopy = liveCopy;
  BackupRun backup(platform, job, state, report, observer, std::move(hooks));
  const bool written = backup.RunBackup();

  FinishInput finish;
  finish.archiveWritten = written;
  finish.finished = std::chrono::system_clock::now();
  finish.ostExcluded = job.excludeOst;
  const FinishResult finished = FinishBackup(run, finish, options.services);

  UnattendedResult result;
  // started is false only when the run was cancelled before it began; okay comes from
  // FinishBackup, not from written alone.
  result.started = !state.cancelledBeforeStart;
  result.okay = finished.okay;
  result.archivePath = state.archivePath;
  result.reportPath = finished.reportPath;
  return result;
}

}  // namespace zn::backup
