/*
 * Answers questions about files, folders and drives through the platform's FileSystem and Volumes
 * ports, and does small clean-ups. The folder walks list "*" under a base that ends in a backslash
 * and do not descend into reparse-point folders, so linked trees are neither counted nor emptied.
 */
#include "foundation/FileProbes.h"

#include "foundation/Paths.h"

namespace zn::foundation {

bool FolderWritable(platform::Platform& platform, std::u16string_view folder) {
  std::u16string probe = WithBackslash(folder) + u"##qzvm##.#~#";
  // The first attempt runs at once; each of the ten retries waits 10 ms first, so giving up takes
  // about 100 ms.
  for (int attempt = 0; attempt < 11; ++attempt) {
    if (attempt > 0) platform.system.Pause(10);
    // When WriteAll returns 0, the probe is removed; the result does not depend on whether that
    // removal worked.
    if (platform.files.WriteAll(probe, "") == 0) {
      platform.files.RemoveFile(probe);
      return true;
    }
  }
  return false;
}

uint64_t FileSizeOf(platform::FileSystem& files, std::u16string_view path) {
  auto info = files.Stat(path);
  if (!info) return 0;
  // For a reparse point the size comes from TargetSize, and 0 when that gives nothing.
  if (info->attributes & platform::kAttrReparsePoint) return files.TargetSize(path).value_or(0);
  return info->size;
}

uint64_t FolderSize(platform::FileSystem& files, std::u16string_view folder, bool recursive) {
  uint64_t total = 0;
  std::u16string base = WithBackslash(folder);
  for (const auto& entry : files.List(base, u"*")) {
    if (!entry.IsFolder()) {
      total += entry.size;
    } else if (recursive && !(entry.attributes & platform::kAttrReparsePoint)) {
      total += FolderSize(files, base + entry.name, true);
    }
  }
  return total;
}

bool FileInUse(platform::FileSystem& files, std::u16string_view path) {
  return files.FileExists(path) && !files.CanOpen(path, platform::OpenCheck::ReadExclusive);
}

int FileCanOpen(platform::FileSystem& files, std::u16string_view path) {
  return files.CanOpen(path, platform::OpenCheck::ReadShared) ? 0 : 1;
}

int ClearFolder(platform::FileSystem& files, std::u16string_view folder, bool removeSubfolders) {
  int result = 1;
  std::u16string base = WithBackslash(folder);
  for (const auto& entry : files.List(base, u"*")) {
    std::u16string path = base + entry.name;
    // A reparse-point folder is not entered; it falls through below and only the link entry is
    // removed.
    if (entry.IsFolder() && !(entry.attributes & platform::kAttrReparsePoint)) {
      // A failure anywhere deeper turns this level's result to 0 as well.
      if (ClearFolder(files, path, removeSubfolders) == 0) result = 0;
      // The RemoveFolder result is ignored, so a subfolder that stays behind does not change the
      // result.
      if (removeSubfolders) files.RemoveFolder(path);
      continue;
    }
    // Attributes are reset first so that read-only files can be deleted.
    files.SetAttributes(path, platform::kAttrNormal);
    if (entry.IsFolder() ? !files.RemoveFolder(path) : !files.RemoveFile(path)) result = 0;
  }
  return result;
}

bool ClearReadOnly(platform::FileSystem& files, std::u16string_view path) {
  auto info = files.Stat(path);
  if (!info) return false;
  uint32_t attributes = info->attributes & ~(platform::kAttrReadOnly | platform::kAttrHidden);
  // When clearing leaves no attribute bits, kAttrNormal is written in place of zero.
  return files.SetAttributes(path, attributes == 0 ? platform::kAttrNormal : attributes);
}

std::u16string VolumeLabel(platform::Volumes& volumes, std::u16string_view path) {
  // The drive part plus a backslash gives the volume root, for example "C:\".
  std::u16string root = WithBackslash(DrivePart(path));
  auto info = volumes.Information(root);
  return info ? info->label : u"";
}

std::vector<std::u16string> FixedDrives(platform::Volumes& volumes) {
  std::vector<std::u16string> fixed;
  for (const auto& root : volumes.Drives()) {
    if (volumes.Kind(root) == platform::DriveKind::Fixed) fixed.push_back(root);
  }
  return fixed;
}

}  // namespace zn::foundation
