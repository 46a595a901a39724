#pragma once
// Where each chosen data file of a backup goes: its target path, the path the profile's entries
// hold for it, the archive entry it comes from. Made once, before anything is written, so that
// the free-space check and the restore agree.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archive/ZipReader.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

struct DataFilePlan {
  DataFileItem item;
  bool isDefault = false;  // the backed-up profile's default data file
  std::u16string oldPath;  // P: the path the profile entries hold for it
  std::u16string target;   // T
  // A file the profile named through a symbolic link: where the link pointed; the file goes back
  // to the link's own path (target and oldPath).
  std::u16string linkTarget;
  std::optional<size_t> entry;  // in the outer archive
  uint64_t size = 0;
  bool skipOst = false;  // a backup without OST files: the OST is not extracted, its path still fixed
};

// The entry of a data file in the backup: the first of its file name whose stored path lies in
// the file's original folder.
std::optional<size_t> FindDataFileEntry(const archive::ZipReader& backup, const std::u16string& original);

// A row of a data-file list: the file name, followed by " (" + size + ")" when the size is given.
std::u16string DataFileCaption(std::u16string_view path, std::optional<uint64_t> size, char16_t decimal);

// stagedDefault: the default data file of the backed-up profile as its own entries name it (from
// the staged profile; empty when it had none); nullopt when unknown, then number 0 of the comment
// stands for it.
std::vector<DataFilePlan> PlanDataFiles(RestoreContext& run, const archive::ZipReader& backup,
                                        const std::optional<std::u16string>& stagedDefault);

// A drive without room for the data files planned onto it.
struct SpaceShortage {
  std::u16string drive;
  int64_t freeBytes = 0;  // -1: the drive cannot be reached
  uint64_t neededBytes = 0;
};

// Per target drive, the planned data files against the space the user may use there.
std::vector<SpaceShortage> CheckDataFileSpace(platform::Platform& platform,
                                              const std::vector<DataFilePlan>& plans);

}  // namespace zn::restore
