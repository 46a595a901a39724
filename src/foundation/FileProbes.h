#pragma once
// Questions about files, folders and drives, and small clean-ups, over the platform ports.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace zn::foundation {

// Whether a file can be created in the folder: the probe file "##qzvm##.#~#" is created and
// deleted again; up to 11 attempts 10 ms apart.
bool FolderWritable(platform::Platform& platform, std::u16string_view folder);
// 0 for a missing file; a symbolic link counts with the size of its target.
uint64_t FileSizeOf(platform::FileSystem& files, std::u16string_view path);
uint64_t FolderSize(platform::FileSystem& files, std::u16string_view folder, bool recursive);
// The file exists and cannot be opened for reading without sharing: another program has it open.
bool FileInUse(platform::FileSystem& files, std::u16string_view path);
// 0 when the file can be opened for reading, 1 otherwise.
int FileCanOpen(platform::FileSystem& files, std::u16string_view path);
// Deletes every file below the folder (attributes cleared first); with removeSubfolders also the
// emptied subfolders. The folder itself stays. 1, or 0 when a file could not be deleted.
int ClearFolder(platform::FileSystem& files, std::u16string_view folder, bool removeSubfolders);
// Removes the read-only and hidden attributes of a file.
bool ClearReadOnly(platform::FileSystem& files, std::u16string_view path);
std::u16string VolumeLabel(platform::Volumes& volumes, std::u16string_view path);
std::vector<std::u16string> FixedDrives(platform::Volumes& volumes);

}  // namespace zn::foundation
