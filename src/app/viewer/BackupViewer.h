#pragma once
// The backup viewer without its window: lists the backups of a folder, shows what the chosen one
// holds, tests every entry and deletes a backup with its volumes and log. The window (TShowDlg)
// renders State() and passes each user action to the method of the same name.

#include <memory>
#include <string>

#include "app/viewer/ViewerView.h"
#include "app/viewer/ViewerViewState.h"
#include "platform/Platform.h"

namespace zn::app::viewer {

struct ViewerOpening {
  std::u16string backupFolder;  // ProgPath: the backup folder of the settings
  std::u16string fileToShow;    // the archive named on the command line, or empty
  int windowsCode = 0;          // for the Outlook display names
};

class BackupViewer {
 public:
  BackupViewer(platform::Platform& platform, ViewerView& view, ViewerOpening opening);

  const ViewerViewState& State() const { return state_; }

  // The window is shown: title, folder field; the window then posts itself message 1324.
  void FormShow();
  // Message 1324: fills the list and selects the start file's backup.
  void DeferredFill();
  // Leaving the folder field with its text.
  void DirEditExit(std::u16string_view folder);
  // "Ändern".
  void ChangeFolderClick();
  // The user chose a backup in the list (-1: none).
  void BackUpListChange(int index);
  void TestClick();
  void DeleteClick();
  // "Passwort eingeben".
  void PasswordClick();

 private:
  void FillList();
  void ShowBackup();
  void ClearDetails();
  void ReadArchive(const std::u16string& path);
  void ReadContents(archive::ZipReader& reader);
  void ReadDataFiles(archive::ZipReader& reader);
  void ReadOwnFileList(archive::ZipReader& reader);
  void ReadLog(const std::u16string& path);
  void Error(std::u16string_view text);
  std::u16string ArchivePath() const;

  platform::Platform& platform_;
  ViewerView& view_;
  ViewerOpening opening_;
  ViewerViewState state_;
  std::u16string ProgPath;
  std::u16string commentText_;  // the shown backup's comment, converted from the code page
  int BackupedVersion = 0;
};

}  // namespace zn::app::viewer
