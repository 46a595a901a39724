/*
 * Keeps asking the user to connect the folder's drive until its root answers a volume query or the
 * user cancels.
 */
#include "backup/DriveWait.h"

#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "text/Format.h"

namespace zn::backup {

bool WaitForDrive(platform::Platform& platform, std::u16string_view folder) {
  const std::u16string drive = foundation::DrivePart(folder);
  // Checked again after each retry, so the box returns for as long as the drive is not ready.
  while (!platform.volumes.Information(drive + u"\\")) {
    int answer = foundation::ShowMessageBox(
        platform.prompter,
        text::Format(u"Das Laufwerk %s ist nicht bereit!\r\n\r\nStellen Sie sicher, "
                     u"dass das Laufwerk angeschlossen ist und "
                     u"klicken Sie auf WIEDERHOLEN.",
                     {drive}),
        u"Kein Datenträger", foundation::kMsgWarning, foundation::kBtnRetryCancel);
    // Any answer other than retry ends the wait with false.
    if (answer != platform::kIdRetry) return false;
  }
  return true;
}

}  // namespace zn::backup
