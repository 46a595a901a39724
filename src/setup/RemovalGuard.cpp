/*
 * Decides which uninstall lines may be carried out. The constructor reads the shell folder paths
 * once into lists: protected folders, the Start-menu Programs folders, and the folders links may
 * live in. Each check compares a path against these lists and the installation folder with
 * IsInsideFolder.
 */
#include "setup/RemovalGuard.h"

#include "setup/FolderPaths.h"
#include "setup/InstallRun.h"
#include "setup/RegistryNotation.h"
#include "text/Case.h"

namespace zn::setup {

namespace {

using platform::ShellFolder;

// Keys that installations write their entries below, with the keys above them.
constexpr const char16_t* kSharedKeys[] = {
    u"SOFTWARE\\Microsoft",
    u"SOFTWARE\\Microsoft\\Windows",
    u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion",
    kHelpKey,
    kHtmlHelpKey,
    kAppPathsKey,
    kRunKey,
    kUninstallKey,
    u"SOFTWARE\\Classes",
    u"SOFTWARE\\WOW6432Node",
    u"SOFTWARE\\Policies",
    u"SYSTEM\\CurrentControlSet",
};

}  // namespace

RemovalGuard::RemovalGuard(platform::ShellFolders& folders, std::u16string_view installFolder)
    : installFolder_(installFolder) {
  for (auto folder :
       {ShellFolder::Windows, ShellFolder::System, ShellFolder::ProgramFiles, ShellFolder::CommonFiles,
        ShellFolder::Profile, ShellFolder::Documents, ShellFolder::Desktop, ShellFolder::CommonDesktop,
        ShellFolder::Programs, ShellFolder::CommonPrograms, ShellFolder::RoamingAppData,
        ShellFolder::LocalAppData, ShellFolder::CommonAppData, ShellFolder::Temp, ShellFolder::Favorites}) {
    // An empty path is skipped rather than kept as a protected entry.
    std::u16string path = folders.Path(folder);
    if (!path.empty()) protected_.push_back(path);
  }
  userPrograms_ = folders.Path(ShellFolder::Programs);
  programFolders_ = {userPrograms_, folders.Path(ShellFolder::CommonPrograms)};
  linkFolders_ = programFolders_;
  linkFolders_.push_back(folders.Path(ShellFolder::Desktop));
  linkFolders_.push_back(folders.Path(ShellFolder::CommonDesktop));
  // Must come last, because IsProtectedFolder reads protected_, which the loop above fills.
  installTrusted_ = IsPlainFullPath(installFolder_) && !IsProtectedFolder(installFolder_);
}

bool RemovalGuard::IsProtectedFolder(std::u16string_view folder) const {
  if (!IsPlainFullPath(folder)) return true;
  // Skips the "\\" of a network path or the "C:\" of a drive, then trailing backslashes. "C:\"
  // leaves nothing and counts as a drive root; "\\srv\" leaves "srv" and counts as a bare server.
  std::u16string_view rest = folder.starts_with(u"\\\\") ? folder.substr(2) : folder.substr(3);
  while (!rest.empty() && rest.back() == u'\\') rest.remove_suffix(1);
  if (rest.empty()) return true;  // a drive root
  if (folder.starts_with(u"\\\\") && rest.find(u'\\') == std::u16string_view::npos) return true;  // \\server
  // A folder is protected when a protected place equals it or lies inside it, not when it lies
  // below one. "C:\Program Files\App" passes, while "C:\Program Files" does not.
  for (const auto& place : protected_)
    if (IsInsideFolder(place, folder, true)) return true;
  return false;
}

bool RemovalGuard::MayRemoveInstalled(std::u16string_view path, bool orSame) const {
  // If the installation folder itself failed the constructor's check, nothing inside it may be
  // removed.
  if (!installTrusted_ || !IsInsideFolder(path, installFolder_, orSame)) return false;
  return !IsProtectedFolder(path);
}

bool RemovalGuard::MayRemoveLink(std::u16string_view path) const {
  // Only .lnk files, matched without case, count as links.
  if (!text::EndsWithNoCase(path, u".lnk")) return false;
  for (const auto& folder : linkFolders_)
    if (!folder.empty() && IsInsideFolder(path, folder)) return true;
  return false;
}

bool RemovalGuard::MayRemoveStartMenuFolder(std::u16string_view path) const {
  return !userPrograms_.empty() && IsInsideFolder(path, userPrograms_) && !IsProtectedFolder(path);
}

bool RemovalGuard::IsProgramGroup(std::u16string_view folder) const {
  for (const auto& programs : programFolders_)
    if (!programs.empty() && IsInsideFolder(folder, programs) && !IsProtectedFolder(folder)) return true;
  return false;
}

bool RemovalGuard::MayRemoveRegistry(std::u16string_view notation) const {
  auto place = ParseRegistryPlace(notation);
  if (!place) return false;
  std::u16string key = NormalizedKey(place->key);
  // A value needs one key name and a key needs two. "HKCU\Software,X" may go but "HKCU\Software"
  // may not. A shared key is refused in any case and with extra backslashes.
  if (place->value) return KeyLevels(key) >= 1;
  if (KeyLevels(key) < 2) return false;
  for (const char16_t* shared : kSharedKeys)
    if (text::EqualsNoCase(key, shared)) return false;
  return true;
}

}  // namespace zn::setup
