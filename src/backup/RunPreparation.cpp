/*
 * Fills a backup job and run state from this computer, the user's selection and the stored
 * settings, and sums the bytes a run will save. Detection and description read the platform;
 * TakeElements and ApplyRunSettings write into the job handed in. ReportHooks ties a run's report
 * timer and history log to one after-run context.
 */
#include "backup/RunPreparation.h"

#include <algorithm>

#include "backup/ArchiveMetadata.h"
#include "backup/BackupArchive.h"
#include "backup/HistoryLog.h"
#include "backup/ReportFile.h"
#include "browsers/BrowserInstalled.h"
#include "browsers/OperaLocations.h"
#include "foundation/FileProbes.h"
#include "foundation/SettingKeys.h"
#include "text/Numbers.h"

namespace zn::backup {

ElementContext DetectElementContext(platform::Platform& platform, int outlookVersion) {
  ElementContext context;
  context.outlookVersion = outlookVersion;
  context.outlookInstalled = outlookVersion > 0;
  for (auto name : browsers::kBrowserNames)
    if (browsers::BrowserInstalled(platform, name)) context.browsers.emplace(name);
  // Opera's version is only asked for when Opera was found among the installed browsers.
  if (context.browsers.count(u"Opera")) context.operaVersion = browsers::OperaVersion(platform);
  return context;
}

void DescribeComputer(platform::System& system, const outlook::TOutlookInstall& outlook, BackupJob& job) {
  job.outlookVersion = outlook.Version;
  job.outlookName = outlook.Name;
  // The bit text is what follows the name: Name "Outlook 2016" in "Outlook 2016 (64 Bit)" leaves "
  // (64 Bit)"; a NameAndBit shorter than Name yields an empty text.
  job.outlookBit = outlook.NameAndBit.substr(std::min(outlook.Name.size(), outlook.NameAndBit.size()));
  job.windowsText = WindowsText(system);
}

std::u16string WindowsText(platform::System& system) {
  const platform::OsVersion v = system.Version();
  return u"Windows " + text::IntText(v.major) + u"." + text::IntText(v.minor) + u" (Build " +
         text::IntText(v.build) + u")";
}

void TakeElements(const BackupSelection& selection, BackupJob& job) {
  // Cleared first, so a repeated call keeps no box from an earlier selection.
  job.elements.clear();
  for (const auto& element : ElementTable())
    if (selection.Saves(element.checkBox)) job.elements.emplace(element.checkBox);
  job.operaVersion = selection.Context().operaVersion;
  job.edgeChromium = selection.Context().EdgeChromium();
}

void ApplyRunSettings(foundation::SettingsStore& store, BackupJob& job, RunState& state) {
  state.MoveAfterZip = store.ReadSettingBool(foundation::keys::kMoveFileAtEnd);
  // The job's volume size changes only when "BlockSize" yields a split size.
  if (auto split = VolumeSizeFromBlockSize(store.ReadSettingString(foundation::keys::kBlockSize)))
    job.volumeSize = *split;
}

uint64_t SourceBytes(platform::FileSystem& files, const BackupJob& job) {
  uint64_t bytes = 0;
  for (const auto& file : job.dataFiles) bytes += foundation::FileSizeOf(files, file.path);
  for (const auto& entry : job.ownFiles) {
    // "C:\Docs\*.*" is counted as the folder "C:\Docs\" with its subfolders.
    const bool folder = entry.size() >= 3 && entry.ends_with(u"*.*");
    bytes += folder ? foundation::FolderSize(files, entry.substr(0, entry.size() - 3), true)
                    : foundation::FileSizeOf(files, entry);
  }
  return bytes;
}

RunHooks ReportHooks(AfterRunContext& run) {
  RunHooks hooks;
  // Both hooks hold run by reference, so it must outlive them; the archive path is read at each
  // save.
  hooks.saveReport = [&run] { SaveReport(run, run.state.archivePath); };
  hooks.logHistory = [&run](int kind) {
    LogHistory(run, static_cast<HistoryEntry>(kind), kProgramVersionText);
  };
  return hooks;
}

}  // namespace zn::backup
