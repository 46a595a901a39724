/*
 * Implements the archive engine's callbacks for a backup run, sharing the run's RunState with the
 * rest of the run. Progress can set AllZipStop, and failures clear IsBackupOkay and collect locked
 * files. The quiet flag, which the run sets around its browser, favorites and own-file stages,
 * changes how unreadable files are handled.
 */
#include "backup/RunArchiveEvents.h"

#include "foundation/MessageBox.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::backup {
namespace {

using archive::ErrorCode;
using archive::FailureAnswer;

constexpr std::u16string_view kHeldExclusively =
    u"%s \r\rkann nicht gesichert werden, da ein Programm einen exklusiven Zugriff auf diese Datei besitzt. "
    u"\r\n"
    u"Beenden Sie das entsprechende Programm und klicken Sie auf \"Wiederholen\"!";
constexpr std::u16string_view kStreamError =
    u"Ein Streamfehler ist aufgetreten. Das heißt, dass die aktuelle Datei nicht in die eigentliche "
    u"Sicherungsdatei "
    u"geschrieben werden kann!";

// The codes that quiet mode treats as a file held by another program.
bool Unreadable(ErrorCode code) {
  return code == ErrorCode::FileInUse || code == ErrorCode::AccessDenied || code == ErrorCode::ReadFailed;
}

}  // namespace

// The native error and the ErrorCode are both written as numbers.
std::u16string StoreFailureLine(const archive::ArchiveError& error) {
  return text::Format(
      u"Fehler beim Sichern der Datei %s! NativeError: %s und ErrorCode: %s",
      {error.fileName(), text::IntText(error.nativeError()), text::IntText(static_cast<int>(error.code()))});
}

// KeepResponsive returning true is taken as a stop request. AllZipStop then stays set, and
// returning false tells the engine to stop.
bool RunArchiveEvents::OnProgress(const archive::Progress& progress) {
  observer_.Percentage(static_cast<int>(progress.Percent()));
  observer_.ArchiveProgress(progress.name, progress.done, progress.total);
  if (tick_) tick_();
  if (observer_.KeepResponsive()) state_.AllZipStop = true;
  return !state_.AllZipStop;
}

// The checks run in this order: a cancel aborts, and a write or disk-full error aborts the
// archive. Quiet mode skips unreadable files, and a held file is asked about. Anything else,
// including AccessDenied and ReadFailed outside quiet mode, is reported and skipped with the
// backup failed.
FailureAnswer RunArchiveEvents::OnFileFailure(const archive::ArchiveError& error) {
  const std::u16string& file = error.fileName();
  if (error.code() == ErrorCode::Cancelled) return FailureAnswer::Abort;
  if (error.code() == ErrorCode::WriteFailed || error.code() == ErrorCode::DiskFull) {
    const std::u16string text =
        std::u16string(kStreamError) + u"\r\n\r\nBitte wiederholen Sie die Sicherung!";
    report_.Add(text);
    foundation::ShowMessageBox(prompter_, text, {}, foundation::kMsgError, foundation::kBtnOk);
    state_.IsBackupOkay = false;
    return FailureAnswer::Abort;
  }
  // IsBackupOkay is left as it is here, so a locked browser or own file does not fail the backup.
  if (quiet_ && Unreadable(error.code())) {
    report_.Add(text::Format(
        u"%s kann nicht gesichert werden, da diese Datei von einem anderen Programm gesperrt wurde.",
        {file}));
    return FailureAnswer::Skip;
  }
  // Retry hands the same file back to the engine. Cancel records it as locked and fails the
  // backup.
  if (error.code() == ErrorCode::FileInUse) {
    const int answer = foundation::ShowMessageBox(prompter_, text::Format(kHeldExclusively, {file}), {},
                                                  foundation::kMsgWarning, foundation::kBtnRetryCancel);
    if (answer == platform::kIdRetry) return FailureAnswer::Retry;
    report_.Add(u"Zugriffsfehler!");
    report_.Add(file + u" wurde nicht gesichert!");
    state_.IsBackupOkay = false;
    state_.lockedFiles.push_back(file);
    return FailureAnswer::Skip;
  }
  report_.Add(StoreFailureLine(error));
  state_.IsBackupOkay = false;
  return FailureAnswer::Skip;
}

}  // namespace zn::backup
