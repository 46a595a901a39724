#pragma once
// What the extract wizard's flow asks of its form (TWizard3Dlg). The form owns the controls,
// renders ExtractWizardFlow::State() on Refresh and passes every user action to the flow. Messages
// and questions go through the platform's Prompter.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/ArchivePassword.h"
#include "archive/ZipReader.h"

namespace zn::app::extractwizard {

// The target folder's drive lacks room for the chosen data files.
struct ExtractSpaceShortage {
  std::u16string folder;
  int64_t freeBytes = 0;  // -1: the drive cannot be reached
  uint64_t neededBytes = 0;
};

class ExtractWizardView {
 public:
  virtual ~ExtractWizardView() = default;
  // The state changed: render ExtractWizardFlow::State().
  virtual void Refresh() = 0;
  // Puts the focus into the named control ("EditFolder", "EditTarget").
  virtual void FocusControl(std::u16string_view name) = 0;
  // Handles the window messages that are waiting, so that the form stays responsive while it
  // extracts.
  virtual void ProcessMessages() = 0;
  // Closes the form; its close query asks ExtractWizardFlow::FormCloseQuery.
  virtual void CloseWizard() = 0;

  // The archive password prompt of the main window; a password that opens the entries is set on
  // the reader.
  virtual PasswordAnswer AskPassword(archive::ZipReader& reader) = 0;
  // A folder chooser with this title; nullopt when cancelled.
  virtual std::optional<std::u16string> ChooseFolder(std::u16string_view title,
                                                     std::u16string_view start) = 0;
  // The free-space dialog (TDiskFreeDlg) on its backup panel, or its drive panel when the free
  // space is unknown.
  virtual void ShowFreeSpace(const ExtractSpaceShortage& shortage) = 0;
  // A page of the help file through the main window's help loader.
  virtual void ShowHelp(std::u16string_view page) = 0;
};

}  // namespace zn::app::extractwizard
