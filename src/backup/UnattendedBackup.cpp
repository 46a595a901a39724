#include "backup/UnattendedBackup.h"

#include "automation/TaskFile.h"
#include "automation/TaskRunSettings.h"
#include "backup/ArchiveMetadata.h"
#include "backup/BackupArchive.h"
#include "backup/BackupSelection.h"
#include "backup/FinishBackup.h"
#include "backup/FreeSpaceCheck.h"
#include "backup/HistoryLog.h"
#include "backup/OwnFileList.h"
#include "backup/ReportFile.h"
#include "backup/RunBackup.h"
#include "backup/UnattendedDataFiles.h"
#include "browsers/BrowserInstalled.h"
#include "browsers/OperaLocations.h"
#include "foundation/FileProbes.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/Preferences.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "foundation/WorkingFolders.h"
#include "outlook/DataFiles.h"
#include "outlook/Profiles.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::backup {
namespace {

UnattendedResult NotStarted(platform::Platform& platform, std::u16string message) {
  foundation::ShowMessageBox(platform.prompter, message, {}, foundation::kMsgError, foundation::kBtnOk);
  UnattendedResult result;
  result.message = std::move(message);
  return result;
}

std::u16string WindowsText(platform::System& system) {
  const platform::OsVersion v = system.Version();
  return u"Windows " + text::IntText(v.major) + u"." + text::IntText(v.minor) + u" (Build " +
         text::IntText(v.build) + u")";
}

ElementContext ContextOf(platform::Platform& platform, int outlookVersion) {
  ElementContext context;
  context.outlookVersion = outlookVersion;
  context.outlookInstalled = outlookVersion > 0;
  for (auto name : browsers::kBrowserNames)
    if (browsers::BrowserInstalled(platform, name)) context.browsers.emplace(name);
  if (context.browsers.count(u"Opera")) context.operaVersion = browsers::OperaVersion(platform);
  return context;
}

// The profile's data files and AutoArchive file as the registry names them.
outlook::MailProfile ReadProfile(platform::Platform& platform, int outlookVersion,
                                 const std::u16string& profileName) {
  outlook::MailProfile profile;
  profile.ProfilName = profileName;
  if (outlookVersion <= 0) return profile;
  outlook::Profiles profiles(platform, text::IntText(outlookVersion));
  outlook::ReadDataFiles(platform, profile, profiles.Root(), true);
  return profile;
}

uint64_t SourceBytes(platform::Platform& platform, const BackupJob& job) {
  uint64_t bytes = 0;
  for (const auto& file : job.dataFiles) bytes += foundation::FileSizeOf(platform.files, file.path);
  for (const auto& entry : job.ownFiles) {
    const bool folder = entry.size() >= 3 && entry.ends_with(u"*.*");
    bytes += folder ? foundation::FolderSize(platform.files, entry.substr(0, entry.size() - 3), true)
                    : foundation::FileSizeOf(platform.files, entry);
  }
  return bytes;
}

}  // namespace

UnattendedResult RunUnattendedBackup(platform::Platform& platform, std::u16string_view taskFile,
                                     const UnattendedOptions& options, RunObserver& observer) {
  const auto task = automation::ReadTaskFile(platform, taskFile);
  if (!task) return NotStarted(platform, std::u16string(kTaskFileMissing));
  if (task->profileName.empty()) return NotStarted(platform, std::u16string(kTaskFileBroken));
  if (task->passwordForm == automation::PasswordForm::Unreadable)
    return NotStarted(platform, std::u16string(kTaskPasswordUnreadable));

  const int version = options.outlook.Version;
  BackupJob job;
  job.outlookVersion = version;
  job.outlookName = options.outlook.Name;
  job.outlookBit = options.outlook.NameAndBit.substr(
      std::min(options.outlook.Name.size(), options.outlook.NameAndBit.size()));
  job.windowsText = WindowsText(platform.system);
  job.profile = task->profileName;
  const outlook::MailProfile profile = ReadProfile(platform, version, task->profileName);
  job.autoArchiveFile = profile.FArchivPST;

  std::vector<std::u16string> listed;
  for (const auto& file : task->dataFiles) listed.push_back(file.path);
  const UnattendedDataFiles dataFiles = ChooseUnattendedDataFiles(
      platform.files, task->allDataFiles,
      task->allDataFiles ? profile.FDataFile : std::vector<std::u16string>{}, listed);
  if (!dataFiles.missing.empty()) return NotStarted(platform, dataFiles.Message());
  for (size_t n = 0; n < dataFiles.files.size(); ++n)
    job.dataFiles.push_back({static_cast<int>(n), dataFiles.files[n]});
  job.allDataFiles = task->allDataFiles;
  // The own files the user chose to remember go into every scheduled backup as well.
  OwnFileList ownFiles(platform.folders.Path(platform::ShellFolder::Documents));
  if (ownFiles.Load(platform)) job.ownFiles = ownFiles.Entries();
  job.excludeOst = task->noOstFiles;

  BackupSelection selection;
  const ElementContext context = ContextOf(platform, version);
  selection.Offer(context);
  selection.ApplyFileKeyTicks(task->ticks);
  for (const auto& element : ElementTable())
    if (selection.Saves(element.checkBox)) job.elements.emplace(element.checkBox);
  job.operaVersion = context.operaVersion;
  job.edgeChromium = context.EdgeChromium();

  foundation::SettingsStore store(platform);
  foundation::Preferences preferences(store);
  const automation::TaskRunSettings settings = automation::RunSettingsOf(platform, *task);
  foundation::WorkingFolders folders(platform, store);
  RunState state;
  state.unattended = true;
  state.taskFile = std::u16string(taskFile);
  state.profile = task->profileName;
  state.backupFolder =
      foundation::WithBackslash(settings.savePath.empty() ? folders.BackupFolder(true) : settings.savePath);
  platform.files.MakeFolders(state.backupFolder);
  state.secondFolder = settings.savePathOpt;
  state.tempFolder = foundation::WithBackslash(folders.TempFolder());
  state.password = task->password;
  state.compression = settings.compression;
  state.testBackup = settings.testBackup;
  state.keepBackups = settings.maxBackups;
  state.MoveAfterZip = store.ReadSettingBool(foundation::keys::kMoveFileAtEnd);
  if (auto split = VolumeSizeFromBlockSize(store.ReadSettingString(foundation::keys::kBlockSize)))
    job.volumeSize = *split;
  livecopy::LiveCopyClient* liveCopy = options.liveCopy;
  job.liveCopy = liveCopy != nullptr && liveCopy->InUse();

  const FreeSpaceResult space = CheckFreeSpace(platform.volumes, state.backupFolder, state.tempFolder,
                                               SourceBytes(platform, job), state.compression);
  if (!space.ok()) return NotStarted(platform, space.message.empty() ? space.cardText : space.message);

  BackupReport report(observer);
  AfterRunContext run{platform, state, report, observer};
  RunHooks hooks;
  hooks.saveReport = [&] { SaveReport(run, state.archivePath); };
  hooks.logHistory = [&](int kind) { LogHistory(run, static_cast<HistoryEntry>(kind), kProgramVersionText); };
  hooks.liveCopy = liveCopy;
  BackupRun backup(platform, job, state, report, observer, std::move(hooks));
  const bool written = backup.RunBackup();

  FinishInput finish;
  finish.archiveWritten = written;
  finish.finished = std::chrono::system_clock::now();
  finish.ostExcluded = job.excludeOst;
  const FinishResult finished = FinishBackup(run, finish, options.services);

  UnattendedResult result;
  result.started = !state.cancelledBeforeStart;
  result.okay = finished.okay;
  result.archivePath = state.archivePath;
  result.reportPath = finished.reportPath;
  return result;
}

}  // namespace zn::backup
