/*
 * Resolves the backup, optional backup and temporary folders from settings. Drive reachability is
 * checked with DriveAvailable, and missing folders are created. When creation fails the user gets
 * an error message box, and the optional callback is run.
 */
#include "foundation/WorkingFolders.h"

#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/SettingKeys.h"
#include "text/Trim.h"

namespace zn::foundation {

std::u16string FolderNotCreatedMessage(std::u16string_view folder) {
  return u"Der Ordner " + std::u16string(folder) +
         u" konnte nicht angelegt werden. Rufen Sie die Einstellungen der Software auf und stellen Sie sicher, "
         u"dass die dort angegebenen Ordnerangaben korrekt sind!";
}

bool DriveAvailable(platform::Platform& platform, std::u16string_view drive) {
  std::u16string arg = text::Trim(drive);
  if (arg.empty()) return false;
  // Four or more characters count as a path or UNC share and are checked as a folder; a leading
  // "\\" also loses its trailing backslash.
  if (arg.size() >= 4) {
    if (arg.rfind(u"\\\\", 0) == 0) arg = WithoutBackslash(arg);
    return platform.files.FolderExists(arg);
  }
  char16_t letter = arg[0];
  // Shorter input uses only its first character: "C", "C:" and "C:\" all test root "C:\".
  std::u16string root{letter, u':', u'\\'};
  if (platform.volumes.Information(root)) return true;
  RegistryHelpers registry(platform.registry, platform.system);
  // The drive's remembered remote path is read from the current user's Network key and used to
  // reconnect it.
  std::u16string remote = registry.ReadString(kRootCurrentUser, u"Network\\" + std::u16string(1, letter), u"RemotePath");
  if (remote.empty()) return false;
  return platform.volumes.ConnectNetworkDrive(std::u16string{letter, u':'}, WithoutBackslash(remote));
}

std::u16string WorkingFolders::ConfiguredFolder(std::u16string_view key) {
  std::u16string folder = ExpandPath(platform_.system, settings_.ReadSettingString(key), true);
  // An unreachable drive makes the setting count as unset.
  if (!folder.empty() && !DriveAvailable(platform_, DrivePart(folder))) return u"";
  return folder;
}

void WorkingFolders::ReportFolderProblem(const std::u16string& folder) {
  ShowMessageBox(platform_.prompter, FolderNotCreatedMessage(folder), kProductName, kMsgError, kBtnOk);
  if (openPreferences_) openPreferences_();
}

std::u16string WorkingFolders::BackupFolder(bool checkDrive) {
  std::u16string folder = ExpandPath(platform_.system, settings_.ReadSettingString(keys::kBakFolder), true);
  if (!folder.empty() && checkDrive && !DriveAvailable(platform_, DrivePart(folder))) folder.clear();
  if (folder.empty()) {
    folder = WithBackslash(platform_.folders.Path(platform::ShellFolder::Documents)) + u"zentrovas\\";
  }
  // The problem is reported, but the folder is still returned and made current.
  if (!platform_.files.FolderExists(folder) && platform_.files.MakeFolders(folder) != 0) ReportFolderProblem(folder);
  folder = text::Trim(folder);
  platform_.files.SetCurrentFolder(folder);
  return folder;
}

std::u16string WorkingFolders::OptionalBackupFolder() {
  std::u16string folder = ConfiguredFolder(keys::kBakFolderOpt);
  if (folder.empty()) return folder;
  if (!platform_.files.FolderExists(folder) && platform_.files.MakeFolders(folder) != 0) return u"";
  return folder;
}

std::u16string WorkingFolders::TempFolder() {
  std::u16string windowsTemp = ExpandPath(platform_.system, platform_.folders.Path(platform::ShellFolder::Temp), true);
  std::u16string folder = ConfiguredFolder(keys::kTmpFolder);
  if (folder.empty()) folder = windowsTemp;
  // A configured folder that cannot be created falls back to the system temporary folder, and only
  // a failure there is reported.
  if (!platform_.files.FolderExists(folder) && platform_.files.MakeFolders(folder) != 0) folder = windowsTemp;
  if (!platform_.files.FolderExists(folder) && platform_.files.MakeFolders(folder) != 0) ReportFolderProblem(folder);
  return folder;
}

}  // namespace zn::foundation
