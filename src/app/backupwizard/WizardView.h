#pragma once
// What the backup wizard's flow asks of its form (TWizardDlg). The form owns the controls,
// renders WizardFlow::State() on Refresh and passes every user action to the flow. Messages and
// questions do not go through the view: the flow shows them through the platform's Prompter.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backup/FreeSpaceCheck.h"

namespace zn::app::wizard {

enum class WindowShow { Normal, Minimised, Hidden };

// A save dialog as the flow describes it.
struct SaveFileRequest {
  std::u16string filter;  // "Text (*.x)|*.x|Alle Dateien (*.*)|*.*"
  std::u16string title;
  std::u16string defaultExtension;  // without dot: "zvt", "lnk"
  std::u16string startFolder;
};

// An open dialog for several files.
struct OpenFilesRequest {
  std::u16string filter = u"Alle Dateien (*.*)|*.*";
  std::u16string startFolder;
};

class WizardView {
 public:
  virtual ~WizardView() = default;

  // The state changed: render WizardFlow::State().
  virtual void Refresh() = 0;
  // Puts the focus into the named control ("editPW", "editPWWdh", "EditBackupDir", "edtaskName").
  virtual void FocusControl(std::u16string_view name) = 0;
  // Handles the window messages that are waiting, so that the form stays responsive during a
  // run; a click on Cancel reaches the flow from here.
  virtual void ProcessMessages() = 0;

  // Posts a message to the form whose handler calls WizardFlow::DeferredStart, so that the rest
  // of the start runs once the window is visible.
  virtual void PostDeferredStart() = 0;
  // An unattended run: shows the window normally, minimised, or keeps it hidden.
  virtual void ShowWindowAs(WindowShow how) = 0;
  // The start timer of an unattended run: calls WizardFlow::StartTimerFired once, delayMs later.
  virtual void StartStartTimer(uint32_t delayMs) = 0;
  // Closes the form; its close query asks WizardFlow::FormCloseQuery, then calls FormClose.
  virtual void CloseWizard() = 0;

  // File dialogs; nullopt or an empty list when the user cancelled.
  virtual std::optional<std::u16string> AskSaveFile(const SaveFileRequest& request) = 0;
  virtual std::vector<std::u16string> AskOpenFiles(const OpenFilesRequest& request) = 0;
  virtual std::optional<std::u16string> AskFolder(std::u16string_view title,
                                                  std::u16string_view startFolder) = 0;

  // The free-space dialog (TDiskFreeDlg) for a failed check: the drive warning ("Achtung!") for
  // an unreachable folder (result.folder) or a FAT32 drive (result.message), the free-space panel
  // with folder, free space and expected size when there is too little room.
  virtual void ShowFreeSpaceProblem(const backup::FreeSpaceResult& result) = 0;
  // The preferences dialog on its folder page; true when the user left it with OK.
  virtual bool OpenFolderPreferences() = 0;
};

}  // namespace zn::app::wizard
