#pragma once
// What every backup run, the wizard's and the unattended one, prepares the same way: the offer of
// elements on this computer, the description of the computer in the job, the settings a run
// takes, the size of what is saved and the hooks of the report timer and the history log.

#include <cstdint>

#include "backup/AfterRunContext.h"
#include "backup/BackupJob.h"
#include "backup/BackupSelection.h"
#include "backup/RunBackup.h"
#include "backup/RunState.h"
#include "foundation/SettingsStore.h"
#include "outlook/OutlookInstall.h"
#include "platform/Platform.h"

namespace zn::backup {

// The Outlook in use (major version, 0 without Outlook), the browsers found and Opera's version.
ElementContext DetectElementContext(platform::Platform& platform, int outlookVersion);

// The Outlook in use and the Windows version, as the report's header shows them.
void DescribeComputer(platform::System& system, const outlook::TOutlookInstall& outlook, BackupJob& job);
// The Windows version as reports show it ("Windows 10.0 (Build 19045)").
std::u16string WindowsText(platform::System& system);

// The boxes the run saves (ticked and enabled) and the browser facts the comment records.
void TakeElements(const BackupSelection& selection, BackupJob& job);

// "MoveFileAtEnd" and the split size of "BlockSize".
void ApplyRunSettings(foundation::SettingsStore& store, BackupJob& job, RunState& state);

// The bytes of the data files and own files (folders as "<folder>*.*", counted recursively).
uint64_t SourceBytes(platform::FileSystem& files, const BackupJob& job);

// The report file saved by the report timer and the history log, for the run's hooks.
RunHooks ReportHooks(AfterRunContext& run);

}  // namespace zn::backup
