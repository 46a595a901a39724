/*
 * Runs the steps after the archive has been written, in the fixed order FinishBackup sets: the
 * test, placement with rotation and the second-folder copy, the full report, the closing report
 * lines and report file, the on-screen outcome and the history entry, then either the shutdown or
 * the follow-up hints and the offer to open the archive. Every step reads and updates the shared
 * RunState in run.state. PlaceAndRotate may rewrite archivePath and set copiedToSecondFolder, and
 * CloseReport and OfferFollowUps rely on both. The outcome is judged from IsBackupOkay and
 * AllZipStop as they stand after these steps.
 */
#include "backup/FinishBackup.h"

#include "backup/OutcomeTexts.h"

#include "archive/EntryName.h"
#include "backup/ArchivePlacement.h"
#include "backup/BackupArchive.h"
#include "backup/BackupRotation.h"
#include "backup/BackupVerification.h"
#include "backup/HistoryLog.h"
#include "backup/ReportFile.h"
#include "foundation/DateFormat.h"
#include "foundation/Paths.h"
#include "foundation/Preferences.h"
#include "foundation/SettingKeys.h"
#include "foundation/SizeFormat.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Utf.h"

namespace zn::backup {

namespace {

// 10 MiB (10 × 1024 × 1024 bytes), the limit the "unter 10MB" hint names; a smaller archive
// triggers the size hint.
constexpr uint64_t kSmallArchive = 10485760;
// The "unter 15 Sekunden" of the time hint; a shorter run triggers that hint only when the size
// hint did not.
constexpr int64_t kQuickRunSeconds = 15;

// Turns the time point into 100-nanosecond ticks since the clock's epoch and adds a fixed offset,
// giving the tick value passed to LocalTimeOf.
uint64_t FileTimeOf(std::chrono::system_clock::time_point t) {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
  return static_cast<uint64_t>(std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count()) +
         116444736000000000ull;
}

std::u16string ClockTime(platform::Locale& locale, std::chrono::system_clock::time_point t) {
  // When the locale cannot convert the time, the result is an empty string, so the report line
  // shows an empty clock time instead of failing.
  auto local = locale.LocalTimeOf(FileTimeOf(t));
  return local ? foundation::FormatShortTime(*local) : std::u16string();
}

int64_t ElapsedSeconds(const RunState& state, const FinishInput& input) {
  // Whole seconds from the run's start to input.finished; duration_cast truncates, so 14.9 s
  // counts as 14 and still triggers the time hint.
  return std::chrono::duration_cast<std::chrono::seconds>(input.finished - state.started).count();
}

std::u16string ArchiveFileName(const RunState& state) {
  return std::u16string(archive::BareName(state.archivePath));
}

// Into the backup folder, old archives out, a copy into the second folder.
void PlaceAndRotate(AfterRunContext& run) {
  RunState& s = run.state;
  const std::u16string base = ArchiveBaseName(s.profile);
  // Only when PlaceArchive returns true does archivePath move to the backup folder, so rotation,
  // the report file and the Explorer offer use the placed file.
  if (PlaceArchive(run, s.archivePath, s.backupFolder, false))
    s.archivePath = s.backupFolder + ArchiveFileName(s);
  // A failed run skips rotation, the second copy and the size line, so no older backups are
  // removed after it.
  if (!s.IsBackupOkay) {
    run.observer.Notification(kBackupFailed);
    return;
  }
  foundation::SettingsStore store(run.platform);
  const int keep = BackupsToKeep(s, foundation::Preferences(store).MaxBackups());
  RotateBackups(run, s.backupFolder, base, keep, s.archivePath);
  run.observer.Notification(kBackupSucceeded);
  // The second folder gets a trailing backslash so that it can be compared with backupFolder and
  // put in front of the file name; if it names the backup folder itself, in any case, no copy is
  // made.
  const std::u16string second =
      s.secondFolder.empty() ? std::u16string() : foundation::WithBackslash(s.secondFolder);
  if (!second.empty() && !text::EqualsNoCase(second, s.backupFolder) &&
      PlaceArchive(run, s.archivePath, second, true)) {
    s.copiedToSecondFolder = true;
    // Rotation in the second folder is measured against the copy's path there and keeps the same
    // number of backups.
    RotateBackups(run, second, base, keep, second + ArchiveFileName(s));
  }
  // The size recorded when the archive was completed is preferred; a zero falls back to measuring
  // the archive set on disk.
  const uint64_t size = s.BackupFileSizeAfterComplete ? s.BackupFileSizeAfterComplete
                                                      : ArchiveSetSize(run.platform.files, s.archivePath);
  const char16_t decimal = run.platform.locale.DecimalSeparator();
  // The size line gives the readable size and the size in kilobytes; if the kilobyte form cannot
  // be made, that part is left empty.
  run.report.Add(
      u"\r\n\r\n Backupgröße : " + foundation::FormatSize(static_cast<int64_t>(size), decimal) + u" = " +
      foundation::FormatSizeInUnit(u'K', static_cast<int64_t>(size), decimal).value_or(u"") + u"\r\n");
}

void SaveFullReport(AfterRunContext& run) {
  // Written only when the full report is switched on, into the backup folder as UTF-16 bytes, with
  // the run's Datum in the name.
  if (!run.report.FullReport()) return;
  run.platform.files.WriteAll(run.state.backupFolder + u"FullReport_" + run.state.Datum + u".log",
                              text::Utf16FileBytes(run.report.FullReportText()));
}

// The closing lines, the report file and where it goes.
std::u16string CloseReport(AfterRunContext& run, const FinishInput& input, const AfterRunServices& services) {
  RunState& s = run.state;
  run.observer.Percentage(-1);
  platform::Locale& locale = run.platform.locale;
  run.report.Add(
      u"Benötigte Zeit: " + foundation::FormatElapsed(ElapsedSeconds(s, input)) + u" h" +
      text::Format(u" (%s Uhr - %s Uhr)", {ClockTime(locale, s.started), ClockTime(locale, input.finished)}));
  // A stop outranks a failure, so a stopped run gets only the stop line.
  if (s.AllZipStop)
    run.report.Add(kBackupStopped);
  else if (!s.IsBackupOkay)
    run.report.Add(u"Backup war FEHLERHAFT!");
  std::u16string reportPath;
  // A run cancelled before it started writes no report file; reportPath stays empty, which also
  // skips the second-folder copy.
  if (!s.cancelledBeforeStart) reportPath = SaveReport(run, s.archivePath);
  // The report follows the archive into the second folder only when the archive got there and a
  // report file exists; the copy is named after the archive.
  if (s.copiedToSecondFolder && !reportPath.empty())
    run.platform.files.CopyTo(
        reportPath, foundation::WithBackslash(s.secondFolder) + ReportFileName(s.archivePath), true);
  foundation::SettingsStore store(run.platform);
  if (services.printer && store.ReadSettingBool(foundation::keys::kPrintAfterBackup))
    services.printer->PrintReport(run.report.Text());
  // The mail goes out after the closing lines were added and carries the okay flag; a stopped run
  // sends none.
  if (services.mailer && !s.AllZipStop) services.mailer->SendReport(run.report.Text(), s.IsBackupOkay);
  return reportPath;
}

// The final status, the locked files, the history log.
void ShowOutcome(AfterRunContext& run, const FinishInput& input) {
  RunState& s = run.state;
  // Stop outranks success and failure; the colour is Success only for a run that was neither
  // stopped nor failed.
  std::u16string status = s.AllZipStop ? kBackupStopped : s.IsBackupOkay ? kBackupSucceeded : kBackupFailed;
  const StatusColour colour = !s.AllZipStop && s.IsBackupOkay ? StatusColour::Success : StatusColour::Failure;
  // Only interactive runs get the stop dialog; unattended runs keep the stop in the status line
  // and the report.
  if (s.AllZipStop && !s.unattended) run.ShowError(kBackupStopped);
  if (!s.lockedFiles.empty()) {
    std::u16string list;
    // Locked files are joined one per line, with no line break after the last.
    for (const auto& file : s.lockedFiles) list += (list.empty() ? u"" : u"\r\n") + file;
    run.Tell(text::Format(
        u"Die folgenden Dateien konnten nicht gesichert werden, da noch einige Anwendungen auf diese "
        u"Dateien zugegriffen haben.\r\n%s",
        {list}));
  }
  run.observer.Status(status + u" Zeit: " + foundation::FormatElapsed(ElapsedSeconds(s, input)) + u" h",
                      colour);
}

// Hints that the wrong profile may have been saved, and the offer to show the archive.
void OfferFollowUps(AfterRunContext& run, const FinishInput& input, const AfterRunServices& services) {
  const RunState& s = run.state;
  // Hints need a hint service, at least one saved data file and the OST not excluded. Size is
  // checked first, so a run that is both small and fast, such as 8 MB in 5 s, gets only the size
  // hint.
  if (services.hints && !s.dataFiles.empty() && !input.ostExcluded) {
    const uint64_t size = s.BackupFileSizeAfterComplete ? s.BackupFileSizeAfterComplete
                                                        : ArchiveSetSize(run.platform.files, s.archivePath);
    if (size < kSmallArchive)
      services.hints->ShowHint(
          u"Hinweis! \r\n\r\nBitte überprüfen Sie, ob Sie das richtige Outlookprofil gesichert "
          u"haben, denn mit unter 10MB ist die Sicherungsdatei viel zu klein!",
          kHintTooSmallKey);
    else if (ElapsedSeconds(s, input) < kQuickRunSeconds)
      services.hints->ShowHint(
          u"Hinweis! \r\n\r\nBitte überprüfen Sie, ob Sie das richtige Outlookprofil gesichert "
          u"haben, denn mit unter 15 Sekunden war die Sicherung viel zu schnell!",
          kHintTooFastKey);
  }
  // With shutdown requested there is no Explorer question, even when no shutdown service was given
  // and FinishBackup got this far.
  if (input.shutDown) return;
  int answer = foundation::ShowMessageBox(
      run.platform.prompter,
      std::u16string(kBackupSucceeded) +
          u"\r\n\r\nMöchten Sie die Sicherungsdatei im Windows Explorer anzeigen lassen?",
      foundation::kProductName, foundation::kMsgQuestion, foundation::kBtnYesNo);
  // Only a Yes opens Explorer, with /select and the archive path in quotes so that paths with
  // spaces still select the file.
  if (answer == platform::kIdYes)
    run.platform.processes.Run(u"explorer.EXE /select, \"" + s.archivePath + u"\"", platform::kSwShowNormal,
                               false, nullptr);
}

}  // namespace

FinishResult FinishBackup(AfterRunContext& run, const FinishInput& input, const AfterRunServices& services) {
  RunState& s = run.state;
  // The test and placement run only for a written archive from a run that was not stopped; the
  // reports, outcome and history follow in every case.
  if (input.archiveWritten && !s.AllZipStop) {
    TestBackup(run, s.archivePath);
    PlaceAndRotate(run);
  }
  SaveFullReport(run);
  FinishResult result;
  result.reportPath = CloseReport(run, input, services);
  ShowOutcome(run, input);
  LogHistory(run, HistoryEntry::End, input.version);
  // A failed or stopped run ends here, with no shutdown, no hints and no Explorer offer.
  result.okay = s.IsBackupOkay && !s.AllZipStop;
  if (!result.okay) return result;
  // The shutdown needs both the ticked option and a shutdown service; it comes after a one-second
  // pause and replaces the follow-ups.
  if (input.shutDown && services.shutdown) {
    run.platform.system.Pause(1000);
    services.shutdown->ShutDown();
    return result;
  }
  foundation::SettingsStore store(run.platform);
  // An unattended run with messages turned off closes the wizard and shows no follow-ups.
  result.closeWizard = s.unattended && foundation::Preferences(store).NoMessages();
  if (!result.closeWizard) OfferFollowUps(run, input, services);
  return result;
}

}  // namespace zn::backup
