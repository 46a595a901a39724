/*
 * Checks a folder the user named in three steps: the drive of the expanded path, the folder's
 * existence with an offer to create it, and write permission. A failure either shows a message and
 * puts the focus back on the edit, or returns false silently.
 */
#include "app/FolderCheck.h"

#include <string>

#include "foundation/FileProbes.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/WorkingFolders.h"
#include "text/Format.h"

namespace zn::app {
namespace {

constexpr char16_t kNoDrive[] =
    u"Das Laufwerk %s ist nicht vorhanden!\r\n\r\nGeben Sie daher bitte einen anderen Ordner an!";
constexpr char16_t kCreateFolder[] = u"Der angegebene Ordner existiert nicht!\r\nSoll er angelegt werden?";

// This is the shared failure path: an optional error box, then the focus goes back to the edit,
// and the result is always false.
bool Refuse(platform::Platform& platform, const std::function<void()>& focusField, bool Showmsg,
            const std::u16string& message) {
  if (Showmsg)
    foundation::ShowMessageBox(platform.prompter, message, u"", foundation::kMsgError, foundation::kBtnOk);
  if (focusField) focusField();
  return false;
}

}  // namespace

bool CanWriteTo(platform::Platform& platform, std::u16string_view folder) {
  // The access-rights check runs first; the probe file is tried only when that check says no.
  return platform.files.HasAccess(folder, platform::kGenericWrite) ||
         foundation::FolderWritable(platform, folder);
}

bool CheckIfFolderExist(platform::Platform& platform, std::u16string_view Verzeichnis,
                        const std::function<void()>& focusField, bool Showmsg, bool CheckDirExists) {
  const std::u16string folder = foundation::ExpandPath(platform.system, Verzeichnis, true);
  const std::u16string drive = foundation::DrivePart(folder);
  if (!foundation::DriveAvailable(platform, drive))
    return Refuse(platform, focusField, Showmsg, text::Format(kNoDrive, {drive}));
  if (!CheckDirExists) return true;
  if (!platform.files.FolderExists(folder)) {
    const int answer = foundation::ShowMessageBox(platform.prompter, kCreateFolder, foundation::kProductName,
                                                  foundation::kMsgConfirmation, foundation::kBtnYesNo);
    // Declining to create the folder returns false with no message and no refocus, whatever
    // Showmsg says.
    if (answer != platform::kIdYes) return false;
    // The result of MakeFolders is not looked at here; the write test below then decides.
    platform.files.MakeFolders(folder);
  }
  if (CanWriteTo(platform, folder)) return true;
  return Refuse(platform, focusField, Showmsg, text::Format(kNoWriteAccess, {folder}));
}

}  // namespace zn::app
