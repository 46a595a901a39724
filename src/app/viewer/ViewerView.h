#pragma once
// What the viewer's logic asks of its window (TShowDlg). The window renders
// BackupViewer::State() on Refresh and passes every user action to the logic. Messages and
// questions go through the platform's Prompter.

#include <optional>
#include <string>
#include <string_view>

#include "app/ArchivePassword.h"
#include "archive/ZipReader.h"

namespace zn::app::viewer {

class ViewerView {
 public:
  virtual ~ViewerView() = default;

  virtual void Refresh() = 0;
  // Handles waiting window messages, so that the window repaints during a test.
  virtual void ProcessMessages() = 0;
  virtual void FocusList() = 0;
  virtual std::optional<std::u16string> AskFolder(std::u16string_view title,
                                                  std::u16string_view startFolder) = 0;
  // The archive password prompt of the main window; a password that opens the entries is set on
  // the reader.
  virtual PasswordAnswer AskPassword(archive::ZipReader& reader) = 0;
};

}  // namespace zn::app::viewer
