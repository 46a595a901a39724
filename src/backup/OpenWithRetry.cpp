/*
 * Opens a finished archive for reading and retries while another program still holds it. On giving
 * up it reports the failure both on the status line and in the run's report. The second overload
 * only unpacks a run context.
 */
#include "backup/OpenWithRetry.h"

#include "text/Format.h"

namespace zn::backup {

std::unique_ptr<archive::ZipReader> OpenWithRetry(platform::Platform& platform, BackupReport& report,
                                                  RunObserver& observer, std::u16string_view archivePath,
                                                  archive::ArchiveEvents* events) {
  const std::u16string path(archivePath);
  // waited counts the pauses already taken. Attempts are made at 0, 100, ... 3000 ms, 31 in all,
  // and the loop breaks only when one more step would pass the limit.
  for (uint32_t waited = 0;; waited += kOpenRetryStepMs) {
    try {
      return std::make_unique<archive::ZipReader>(archive::ArchivePorts::Of(platform), path, events);
    } catch (const archive::ArchiveError&) {
      if (waited + kOpenRetryStepMs > kOpenRetryLimitMs) break;
    }
    observer.Status(u"Warte auf Dateifreigabe...");
    platform.system.Pause(kOpenRetryStepMs);
    observer.KeepResponsive();
  }
  std::u16string message = OpenFailureText(path);
  observer.Status(message, StatusColour::Failure);
  report.Add(message);
  return nullptr;
}

std::unique_ptr<archive::ZipReader> OpenWithRetry(AfterRunContext& run, std::u16string_view archivePath,
                                                  archive::ArchiveEvents* events) {
  return OpenWithRetry(run.platform, run.report, run.observer, archivePath, events);
}

std::u16string OpenFailureText(std::u16string_view archivePath) {
  return text::Format(u"FEHLER! Die Datei %s konnte nicht zur weiteren Verarbeitung geöffnet werden!",
                      {std::u16string(archivePath)});
}

}  // namespace zn::backup
