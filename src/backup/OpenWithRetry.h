#pragma once
// Opening a finished archive that another program (a virus scanner, the indexer) may still hold
// for a moment: tried again every 100 ms for up to 3 seconds.

#include <memory>
#include <string_view>

#include "archive/ArchiveEvents.h"
#include "archive/ZipReader.h"
#include "backup/AfterRunContext.h"

namespace zn::backup {

inline constexpr uint32_t kOpenRetryStepMs = 100;
inline constexpr uint32_t kOpenRetryLimitMs = 3000;

// "FEHLER! Die Datei %s konnte nicht zur weiteren Verarbeitung geöffnet werden!"
std::u16string OpenFailureText(std::u16string_view archivePath);

// The opened archive; null (with status and report line) when it cannot be opened in time.
std::unique_ptr<archive::ZipReader> OpenWithRetry(platform::Platform& platform, BackupReport& report,
                                                  RunObserver& observer, std::u16string_view archivePath,
                                                  archive::ArchiveEvents* events = nullptr);
std::unique_ptr<archive::ZipReader> OpenWithRetry(AfterRunContext& run, std::u16string_view archivePath,
                                                  archive::ArchiveEvents* events = nullptr);

}  // namespace zn::backup
