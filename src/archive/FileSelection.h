#pragma once
// Which files of the disk go into the archive and under which names.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace zn::archive {

enum class StoreMode {
  NameOnly,         // "Outlook.pst"
  Relative,         // the path below the base folder ("Sub\a.txt")
  FullPathNoDrive,  // "Users\x\Documents\a.txt"
  FullPath,         // "C:\Users\x\Documents\a.txt" (the data files of a backup)
};

using StoreNameHook = std::function<bool(std::u16string_view sourcePath, std::u16string& storedName)>;

struct FileSelection {
  std::u16string baseFolder;
  // Full paths or masks, either absolute or relative to the base folder: "C:\x\a.pst", "*.oft",
  // "Sessions\*.*". With recursive, the mask's file-name part is also looked for in every
  // subfolder (links to folders are never followed).
  std::vector<std::u16string> masks;
  // Files whose bare name or path relative to the base folder matches one of these stay out.
  std::vector<std::u16string> exclusions;
  // Files whose bare name matches one of these are stored without compression.
  std::vector<std::u16string> noCompression;
  bool recursive = false;
  StoreMode storeMode = StoreMode::Relative;
  // Files having any of these attribute bits stay out (for example hidden files or links).
  uint32_t skipAttributes = 0;
  // May change the stored name of each file; returning false leaves the file out.
  StoreNameHook storeNameHook;
};

struct SelectedFile {
  std::u16string path;
  std::u16string storedName;
  uint64_t size = 0;
  bool store = false;  // without compression
};

std::vector<SelectedFile> SelectFiles(platform::FileSystem& files, const FileSelection& selection);

// The folder with one trailing backslash (or slash, if it already uses slashes).
std::u16string WithSeparator(std::u16string_view folder);

}  // namespace zn::archive
