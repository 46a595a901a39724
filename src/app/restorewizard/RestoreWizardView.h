#pragma once
// What the restore wizard's flow asks of its form (TWizard2Dlg). The form owns the controls,
// renders RestoreWizardFlow::State() on Refresh and passes every user action to the flow. Messages
// and questions go through the platform's Prompter; the folder and Firefox questions of the run
// through restore::FolderChooser, which the form implements with its dialogs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ArchivePassword.h"
#include "archive/ZipReader.h"
#include "restore/DataFilePlan.h"
#include "restore/RestoreContext.h"

namespace zn::app::restorewizard {

class RestoreWizardView : public restore::FolderChooser {
 public:
  // The state changed: render RestoreWizardFlow::State().
  virtual void Refresh() = 0;
  // Puts the focus into the named control ("btnImage", "EditFolder").
  virtual void FocusControl(std::u16string_view name) = 0;
  // Handles the window messages that are waiting, so that the form stays responsive during a run.
  virtual void ProcessMessages() = 0;
  // Closes the form; its close query asks RestoreWizardFlow::FormCloseQuery.
  virtual void CloseWizard() = 0;

  // The archive password prompt of the main window; a password that opens the entries is set on
  // the reader.
  virtual PasswordAnswer AskPassword(archive::ZipReader& reader) = 0;
  // "Ändern": an open dialog for one backup ("Zentrova Dateien|*.zentrova"); nullopt when cancelled.
  virtual std::optional<std::u16string> AskBackupFile(std::u16string_view filter,
                                                      std::u16string_view startFolder) = 0;
  // The free-space dialog (TDiskFreeDlg) for the drives that lack room for the data files.
  virtual void ShowDataFileSpace(const std::vector<restore::SpaceShortage>& shortages) = 0;
  // The password window, not blocking, with the account passwords of the restored profile.
  virtual void ShowAccountPasswords(const std::u16string& text) = 0;
  // A page of the help file ("restore.html#outlook11") through the main window's help loader.
  virtual void ShowHelp(std::u16string_view page) = 0;
  // A page on the maker's site.
  virtual void OpenAddress(std::u16string_view address) = 0;
};

}  // namespace zn::app::restorewizard
