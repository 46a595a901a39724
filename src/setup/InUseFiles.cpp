/*
 * Handles files that are in use and cannot be overwritten or deleted. Installing renames the file
 * aside instead of overwriting it, and uninstalling falls back to deleting the file at the next
 * restart.
 */
#include "setup/InUseFiles.h"

#include <string>

#include "setup/FolderPaths.h"

namespace zn::setup {

namespace {

std::u16string NameOf(std::u16string_view path) {
  auto slash = path.rfind(u'\\');
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

bool ReplaceInUse(platform::FileSystem& files, std::u16string_view source, std::u16string_view target) {
  // The copy is named after the source but placed in the target's folder, so both renames below
  // stay within one folder.
  std::u16string copy = ParentFolder(target) + u"\\" + NameOf(source) + u".new";
  if (!files.CopyTo(source, copy, true)) return false;
  std::u16string old = std::u16string(target) + u".old";
  // A ".old" file left by an earlier replace is cleared first, so that the rename below finds the
  // name free.
  files.SetAttributes(old, platform::kAttrArchive);
  files.RemoveFile(old);
  if (!files.Rename(target, old, false)) {
    // If the target cannot be moved aside, the ".new" copy is removed and the target stays as it
    // was.
    files.RemoveFile(copy);
    return false;
  }
  return files.Rename(copy, target, false);
}

bool DeleteOrSchedule(SetupPorts& ports, std::u16string_view path) {
  auto& files = ports.platform.files;
  files.SetAttributes(path, platform::kAttrArchive);
  // A file that is already missing counts as deleted.
  if (files.RemoveFile(path) || !files.FileExists(path)) return true;
  return ports.restart.DeleteAtRestart(path);
}

}  // namespace zn::setup
