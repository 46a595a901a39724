#pragma once
// What every step of a restore works with: the ports, the session, the report and the observer of
// the restore card (the same report and observer a backup run uses).

#include <string>
#include <string_view>

#include "backup/BackupReport.h"
#include "backup/RunObserver.h"
#include "foundation/MessageBox.h"
#include "platform/Platform.h"
#include "restore/RestoreSession.h"

namespace zn::restore {

// The folder choices a restore may need from the user (another folder for a data file whose drive
// is missing, a folder for exported junk-mail lists). The wizard opens its folder dialog; the
// console answers from its options or cancels.
class FolderChooser {
 public:
  virtual ~FolderChooser() = default;
  // The chosen folder with trailing backslash; empty when the user cancelled.
  virtual std::u16string ChooseFolder(std::u16string_view title, std::u16string_view startFolder) = 0;
};

struct RestoreContext {
  platform::Platform& platform;
  RestoreSession& session;
  backup::BackupReport& report;
  backup::RunObserver& observer;
  FolderChooser& folders;

  // An error message box with the product name as caption.
  void ShowError(std::u16string_view text) {
    foundation::ShowMessageBox(platform.prompter, std::u16string(text), foundation::kProductName,
                               foundation::kMsgError, foundation::kBtnOk);
  }
  void ReportAndShow(std::u16string_view text) {
    report.Add(text);
    ShowError(text);
  }
  void Picture(std::u16string_view key, int picture) { observer.ElementPicture(key, picture); }
  void Status(std::u16string_view text) { observer.Status(text); }
};

// "Datei(en) %s konnte(n) nicht wiederhergestellt werden!"
std::u16string NotRestoredText(std::u16string_view what);

}  // namespace zn::restore
