#pragma once
// The unattended backup of a task file, as a scheduled task, a shortcut or the console companion
// starts it: the task file read, the profile's data files and the element ticks applied to this
// computer, the free-space check, the run and everything after it. Questions go through the
// platform's Prompter and are answered as an unattended run answers them.

#include <optional>
#include <string>

#include "backup/AfterRunServices.h"
#include "backup/BackupJob.h"
#include "backup/BackupReport.h"
#include "backup/RunObserver.h"
#include "backup/RunState.h"
#include "livecopy/LiveCopyClient.h"
#include "outlook/OutlookInstall.h"
#include "platform/Platform.h"

namespace zn::backup {

inline constexpr std::u16string_view kTaskFileMissing =
    u"Die angegebene Parameter-Datei wurde nicht gefunden! Das automatische Backup konnte nicht durchgeführt "
    u"werden.\rEntfernen Sie daher den Eintrag aus dem Aufgabenplaner!";
// A task file without a profile (empty, or not a task file at all) is not run: it would back up
// nothing the user chose and report success.
inline constexpr std::u16string_view kTaskFileBroken =
    u"Die angegebene Parameter-Datei ist fehlerhaft! Das automatische Backup konnte nicht durchgeführt "
    u"werden.\rLegen Sie die automatisierte Sicherung in Zentrova neu fest!";
// A task file whose password cannot be read back here (protected for another user or computer)
// is not run: the archive would otherwise be written without the encryption the user chose.
inline constexpr std::u16string_view kTaskPasswordUnreadable =
    u"Das Passwort der automatisierten Sicherung kann auf diesem Rechner nicht gelesen werden. Die Sicherung "
    u"wird "
    u"nicht ohne Verschlüsselung durchgeführt.\r\n\r\nLegen Sie die automatisierte Sicherung in Zentrova neu "
    u"fest!";

struct UnattendedResult {
  bool okay = false;     // the backup was written, tested and placed
  bool started = false;  // the run began (an archive name and report exist)
  std::u16string archivePath;
  std::u16string reportPath;  // also of a run that found too little room and did not start
  std::u16string message;     // why the run did not start
};

struct UnattendedOptions {
  // The Outlook in use; Version 0 when none is installed.
  outlook::TOutlookInstall outlook;
  // The live-copy client, used when the setting asks for it; may be null.
  livecopy::LiveCopyClient* liveCopy = nullptr;
  AfterRunServices services;
};

// A task file's run made ready: the job and the state of the run, before the free-space check.
struct PreparedTaskRun {
  BackupJob job;
  RunState state;
};

// Reads the task file and applies it to this computer. A task that cannot run (missing or broken
// file, unreadable password, a listed data file gone) shows its message, which message receives,
// and gives nullopt.
std::optional<PreparedTaskRun> PrepareTaskRun(platform::Platform& platform, std::u16string_view taskFile,
                                              const outlook::TOutlookInstall& outlook,
                                              livecopy::LiveCopyClient* liveCopy, std::u16string& message);

UnattendedResult RunUnattendedBackup(platform::Platform& platform, std::u16string_view taskFile,
                                     const UnattendedOptions& options, RunObserver& observer);

}  // namespace zn::backup
