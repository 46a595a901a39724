#pragma once
// The FileSystem port over POSIX calls, for native tests and benchmarks. Backslashes in paths
// are read as slashes; attributes other than the folder bit are not kept.

#include "platform/FileSystem.h"

namespace zn::platform {

class PosixFileSystem : public FileSystem {
 public:
  bool FileExists(std::u16string_view path) override;
  bool FolderExists(std::u16string_view path) override;
  std::optional<FileInfo> Stat(std::u16string_view path) override;
  std::optional<uint64_t> TargetSize(std::u16string_view path) override;
  std::optional<std::u16string> SymbolicLinkTarget(std::u16string_view path) override;
  bool SetAttributes(std::u16string_view path, uint32_t attributes) override;
  std::vector<FileInfo> List(std::u16string_view folder, std::u16string_view mask) override;
  bool CanOpen(std::u16string_view path, OpenCheck check) override;
  bool HasAccess(std::u16string_view path, uint32_t rights) override;
  uint32_t ReadAll(std::u16string_view path, std::string& bytes) override;
  uint32_t WriteAll(std::u16string_view path, std::string_view bytes) override;
  uint32_t MakeFolders(std::u16string_view path) override;
  bool RemoveFile(std::u16string_view path) override;
  bool RemoveFolder(std::u16string_view path) override;
  bool Rename(std::u16string_view from, std::u16string_view to, bool replace) override;
  bool CopyTo(std::u16string_view from, std::u16string_view to, bool replace) override;
  bool SetCurrentFolder(std::u16string_view path) override;
  std::u16string CurrentFolder() override;
};

}  // namespace zn::platform
