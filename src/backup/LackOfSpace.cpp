/*
 * Turns a failed free-space check into report lines and ends an unattended run through the normal
 * finishing path instead of asking the user. EndRunForLackOfSpace fills the run state as a real
 * start would, so the history log, the report and FinishBackup see a named run. It then hands over
 * with the run marked failed.
 */
#include "backup/LackOfSpace.h"

#include "backup/BackupArchive.h"
#include "backup/HistoryLog.h"
#include "backup/OutcomeTexts.h"
#include "foundation/SizeFormat.h"

namespace zn::backup {

// Only a NotEnoughSpace result carries figures. The other failures already hold their whole text
// in one field, so they give a single line.
std::vector<std::u16string> ShortageLines(const FreeSpaceResult& space, char16_t decimalSeparator) {
  switch (space.outcome) {
    case FreeSpaceOutcome::Fits:
      return {};
    case FreeSpaceOutcome::Unreachable:
      return {space.cardText};
    case FreeSpaceOutcome::Fat32TooLarge:
      return {space.message};
    case FreeSpaceOutcome::NotEnoughSpace:
      break;
  }
  // Sizes are formatted with the locale's decimal separator, as the dialog would show them.
  const auto size = [&](uint64_t bytes) {
    return foundation::FormatSize(static_cast<int64_t>(bytes), decimalSeparator);
  };
  return {space.cardText, std::u16string(kShortageFolderCaption) + u" " + space.folder,
          std::u16string(kShortageFreeCaption) + u" " + size(space.freeBytes),
          std::u16string(kShortageExpectedCaption) + u" " + size(space.expectedBytes)};
}

FinishResult EndRunForLackOfSpace(AfterRunContext& run, const FreeSpaceResult& space,
                                  const AfterRunServices& services) {
  RunState& s = run.state;
  s.IsBackupOkay = false;
  s.started = std::chrono::system_clock::now();
  s.Datum = ArchiveStamp(run.platform.locale.Now());
  // The report file's name is derived from this path, so it matches the archive the run would have
  // written.
  s.finalPath = ArchiveName(s.backupFolder, ArchiveBaseName(s.profile), s.Datum);
  s.archivePath = s.finalPath;
  LogHistory(run, HistoryEntry::Start, kProgramVersionText);
  for (const std::u16string& line : ShortageLines(space, run.platform.locale.DecimalSeparator()))
    run.report.Add(line);
  run.observer.Notification(kBackupFailed);
  FinishInput finish;
  // The run ends at the moment it was stamped as started, since no work was done in between.
  finish.finished = s.started;
  return FinishBackup(run, finish, services);
}

}  // namespace zn::backup
