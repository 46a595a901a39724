#pragma once
// What an uninstall information file may ask for. The file lies in a folder the user can write
// to, so its lines are trusted only for what an installation can have written: files and
// folders inside the installation folder, links in the Start menu and on the desktop, registry
// keys at least two levels below a root. Drive roots, the Windows and Program Files folders and
// the user's own folders are never removed.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ShellFolders.h"

namespace zn::setup {

class RemovalGuard {
 public:
  RemovalGuard(platform::ShellFolders& folders, std::u16string_view installFolder);

  // The installation folder may be emptied and removed.
  bool InstallFolderTrusted() const { return installTrusted_; }
  // A file or folder below the installation folder (orSame: or the folder itself).
  bool MayRemoveInstalled(std::u16string_view path, bool orSame = false) const;
  // A link file in a Start-menu program folder or on a desktop.
  bool MayRemoveLink(std::u16string_view path) const;
  // The program folder in the user's Start menu.
  bool MayRemoveStartMenuFolder(std::u16string_view path) const;
  // A program folder of a link: a folder below a Start menu's Programs folder.
  bool IsProgramGroup(std::u16string_view folder) const;
  // A registry line: a value needs a key below its root, a key two levels and more, and never
  // one of the keys installations write below.
  bool MayRemoveRegistry(std::u16string_view notation) const;

 private:
  // The folder is a drive root, or a protected folder, or holds one.
  bool IsProtectedFolder(std::u16string_view folder) const;

  std::vector<std::u16string> protected_;
  std::vector<std::u16string> linkFolders_;
  std::vector<std::u16string> programFolders_;
  std::u16string userPrograms_;
  std::u16string installFolder_;
  bool installTrusted_ = false;
};

}  // namespace zn::setup
