#pragma once
// Everything after the archive run, in order: test, placement into the backup folder, rotation,
// the copy into the second backup folder, notifications, the closing report lines, the report
// file, the history log, the final status and the plausibility hints.

#include <chrono>
#include <string>

#include "backup/AfterRunContext.h"
#include "backup/AfterRunServices.h"
#include "backup/ArchiveMetadata.h"

namespace zn::backup {

// The size hint and the time hint are remembered under each other's names; users' settings rely on
// these keys.
inline constexpr char16_t kHintTooSmallKey[] = u"again_backupTooFast";
inline constexpr char16_t kHintTooFastKey[] = u"again_backupTooSmall";

struct FinishInput {
  bool archiveWritten = false;  // the run wrote its archive and was not stopped
  std::u16string version{kProgramVersionText};
  std::chrono::system_clock::time_point finished{};
  bool shutDown = false;  // "shut down after a successful backup" ticked
  bool ostExcluded = false;
};

struct FinishResult {
  bool okay = false;
  bool closeWizard = false;  // an unattended run that ends by itself
  std::u16string reportPath;
};

FinishResult FinishBackup(AfterRunContext& run, const FinishInput& input, const AfterRunServices& services);

}  // namespace zn::backup
