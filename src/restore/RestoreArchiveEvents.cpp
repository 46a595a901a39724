/*
 * Answers the archive engine during a restore: each progress event moves the percentage, drives
 * the log tick and polls for cancellation, and each failed file is shown, reported and skipped.
 */
#include "restore/RestoreArchiveEvents.h"

#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::restore {

bool RestoreArchiveEvents::OnProgress(const archive::Progress& progress) {
  run_.observer.Percentage(static_cast<int>(progress.Percent()));
  run_.observer.ArchiveProgress(progress.name, progress.done, progress.total);
  if (tick_) tick_();
  // Once set, cancelled_ never clears, so every later event returns false.
  if (run_.observer.KeepResponsive()) cancelled_ = true;
  return !cancelled_;
}

archive::FailureAnswer RestoreArchiveEvents::OnFileFailure(const archive::ArchiveError& error) {
  // A cancellation aborts without any message box.
  if (error.code() == archive::ErrorCode::Cancelled) return archive::FailureAnswer::Abort;
  run_.ShowError(text::Format(kFileCannotBeExtracted, {error.fileName(), targetFolder_, error.message()}));
  run_.report.Add(u"ZipFProcessFileFailure: " + error.message() + u" (" + text::IntText(error.nativeError()) +
                  u" & " + text::IntText(static_cast<int>(error.code())) + u")");
  return archive::FailureAnswer::Skip;
}

}  // namespace zn::restore
