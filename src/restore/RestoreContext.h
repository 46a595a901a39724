#pragma once
// What every step of a restore works with: the ports, the session, the report and the observer of
// the restore card (the same report and observer a backup run uses).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backup/BackupReport.h"
#include "backup/RunObserver.h"
#include "foundation/MessageBox.h"
#include "platform/Platform.h"
#include "restore/RestoreSession.h"

namespace zn::restore {

// The choices a restore may need from the user (another folder for a data file whose drive is
// missing, a folder for exported junk-mail lists, which Firefox profile takes which backed-up one).
// The wizard opens its dialogs; the console answers from its options or cancels.
class FolderChooser {
 public:
  virtual ~FolderChooser() = default;
  // The chosen folder with trailing backslash; empty when the user cancelled.
  virtual std::u16string ChooseFolder(std::u16string_view title, std::u16string_view startFolder) = 0;
  // The backed-up profile ("Backup-Profil: ...") and the one of this computer ("Firefox-Profil:
  // ...") to pair, by position; nullopt when the user leaves the choice without OK.
  virtual std::optional<std::pair<size_t, size_t>> PairFirefoxProfiles(
      const std::vector<std::u16string>& backedUp, const std::vector<std::u16string>& local) {
    (void)backedUp, (void)local;
    return std::nullopt;
  }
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

// The backup marks an element saved also when there was nothing to save; its file is then absent,
// which is no failure of the restore.
std::u16string NothingSavedText(std::u16string_view file);

}  // namespace zn::restore
