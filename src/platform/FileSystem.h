#pragma once
// Files and folders. Errors come back as Windows error numbers (0 = success) where the caller
// needs to tell them apart, otherwise as false / nullopt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zn::platform {

// File attribute bits with their Windows values.
inline constexpr uint32_t kAttrReadOnly = 0x1, kAttrHidden = 0x2, kAttrSystem = 0x4, kAttrDirectory = 0x10,
                          kAttrArchive = 0x20, kAttrNormal = 0x80, kAttrReparsePoint = 0x400;

// Windows error numbers the program tells apart.
inline constexpr uint32_t kGenericRead = 0x80000000u, kGenericWrite = 0x40000000u;

inline constexpr uint32_t kErrorFileNotFound = 2, kErrorPathNotFound = 3, kErrorAccessDenied = 5,
                          kErrorSharingViolation = 32, kErrorDiskFull = 112;

struct FileInfo {
  std::u16string name;  // the name in its folder (List) or empty (Stat)
  uint32_t attributes = 0;
  uint64_t size = 0;       // from the directory entry
  uint64_t lastWrite = 0;  // FILETIME: 100 ns since 1601-01-01 UTC
  bool IsFolder() const { return (attributes & kAttrDirectory) != 0; }
};

enum class OpenCheck {
  ReadShared,     // read access, others may read and write
  ReadExclusive,  // read access, no sharing: fails while another program has the file open
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual bool FileExists(std::u16string_view path) = 0;
  virtual bool FolderExists(std::u16string_view path) = 0;
  virtual std::optional<FileInfo> Stat(std::u16string_view path) = 0;
  // Size of the file the path leads to (a symbolic link is followed).
  virtual std::optional<uint64_t> TargetSize(std::u16string_view path) = 0;
  // The full path of the file a symbolic link leads to; nullopt for anything but a link.
  virtual std::optional<std::u16string> SymbolicLinkTarget(std::u16string_view path) = 0;
  virtual bool SetAttributes(std::u16string_view path, uint32_t attributes) = 0;
  // Entries of a folder matching a mask with * and ? ("*" for all), without "." and "..".
  virtual std::vector<FileInfo> List(std::u16string_view folder, std::u16string_view mask) = 0;
  virtual bool CanOpen(std::u16string_view path, OpenCheck check) = 0;
  // Whether the process's user may access the file or folder with these rights (GENERIC_WRITE
  // and so on), judged by its security descriptor; false when that cannot be read.
  virtual bool HasAccess(std::u16string_view path, uint32_t rights) = 0;

  virtual uint32_t ReadAll(std::u16string_view path, std::string& bytes) = 0;
  // Creates or replaces the file with the bytes.
  virtual uint32_t WriteAll(std::u16string_view path, std::string_view bytes) = 0;
  virtual uint32_t MakeFolders(std::u16string_view path) = 0;
  virtual bool RemoveFile(std::u16string_view path) = 0;
  virtual bool RemoveFolder(std::u16string_view path) = 0;
  virtual bool Rename(std::u16string_view from, std::u16string_view to, bool replace) = 0;
  virtual bool CopyTo(std::u16string_view from, std::u16string_view to, bool replace) = 0;

  virtual bool SetCurrentFolder(std::u16string_view path) = 0;
  virtual std::u16string CurrentFolder() = 0;
};

}  // namespace zn::platform
