#pragma once
// The history log "Zentrova.log" of the backup folder: one block per run, opened when the run
// starts and closed with its outcome.

#include <string_view>

#include "backup/AfterRunContext.h"

namespace zn::backup {

inline constexpr char16_t kHistoryLogName[] = u"Zentrova.log";

enum class HistoryEntry {
  Start = 1,      // version, date, profile, kind of run, archive
  End = 2,        // the status of the run
  Cancelled = 3,  // the run was cancelled
};

// Appends the entry's lines. Failures are told (unattended: report, interactive: message) and
// leave the log as it was; false then.
bool LogHistory(AfterRunContext& run, HistoryEntry kind, std::u16string_view version);

}  // namespace zn::backup
