#include "backup/OpenWithRetry.h"

#include "text/Format.h"

namespace zn::backup {

std::unique_ptr<archive::ZipReader> OpenWithRetry(AfterRunContext& run, std::u16string_view archivePath,
                                                  archive::ArchiveEvents* events) {
  const std::u16string path(archivePath);
  for (uint32_t waited = 0;; waited += kOpenRetryStepMs) {
    try {
      return std::make_unique<archive::ZipReader>(archive::ArchivePorts::Of(run.platform), path, events);
    } catch (const archive::ArchiveError&) {
      if (waited + kOpenRetryStepMs > kOpenRetryLimitMs) break;
    }
    run.observer.Status(u"Warte auf Dateifreigabe...");
    run.platform.system.Pause(kOpenRetryStepMs);
    run.observer.KeepResponsive();
  }
  std::u16string message =
      text::Format(u"FEHLER! Die Datei %s konnte nicht zur weiteren Verarbeitung geöffnet werden!", {path});
  run.observer.Status(message, StatusColour::Failure);
  run.report.Add(message);
  return nullptr;
}

}  // namespace zn::backup
