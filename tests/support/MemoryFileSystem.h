#pragma once
// Files and folders in memory for native tests, with faults a test can switch on: folders that
// refuse new files, files whose attributes cannot be changed, files another program holds open.
// Paths are Windows paths ("C:\a\b.txt"), compared without case. Only drive C: exists at first;
// AddFile and AddFolder bring their drive with them. MemoryFileStreams opens the same files piece
// by piece; calls may come from several threads.

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "platform/FileSystem.h"

namespace zn::test {

class MemoryFileSystem : public platform::FileSystem {
 public:
  MemoryFileSystem();

  // Fixture helpers.
  void AddFile(std::u16string_view path, std::string_view bytes,
               uint32_t attributes = platform::kAttrArchive);
  void AddFolder(std::u16string_view path);
  // A symbolic link to a file: an empty reparse-point entry whose target the link names.
  void AddLink(std::u16string_view link, std::u16string_view target);
  std::string Content(std::u16string_view path) const;
  void DenyWrites(std::u16string_view folder);
  void LockAttributes(std::u16string_view path);
  // The file's time of last writing (FILETIME), as a directory listing reports it.
  void SetLastWrite(std::u16string_view path, uint64_t fileTime);
  void HoldOpen(std::u16string_view path);
  // Writes through streams fail with ERROR_DISK_FULL once the files of the drive ("D") would hold
  // more than capacity bytes.
  void LimitDrive(char16_t drive, uint64_t capacity);

  bool FileExists(std::u16string_view path) override;
  bool FolderExists(std::u16string_view path) override;
  std::optional<platform::FileInfo> Stat(std::u16string_view path) override;
  std::optional<uint64_t> TargetSize(std::u16string_view path) override;
  std::optional<std::u16string> SymbolicLinkTarget(std::u16string_view path) override;
  bool SetAttributes(std::u16string_view path, uint32_t attributes) override;
  std::vector<platform::FileInfo> List(std::u16string_view folder, std::u16string_view mask) override;
  bool CanOpen(std::u16string_view path, platform::OpenCheck check) override;
  bool HasAccess(std::u16string_view path, uint32_t rights) override;
  uint32_t ReadAll(std::u16string_view path, std::string& bytes) override;
  uint32_t WriteAll(std::u16string_view path, std::string_view bytes) override;
  uint32_t MakeFolders(std::u16string_view path) override;
  bool RemoveFile(std::u16string_view path) override;
  bool RemoveFolder(std::u16string_view path) override;
  bool Rename(std::u16string_view from, std::u16string_view to, bool replace) override;
  bool CopyTo(std::u16string_view from, std::u16string_view to, bool replace) override;
  bool SetCurrentFolder(std::u16string_view path) override;
  std::u16string CurrentFolder() override { return current_; }

 private:
  friend class MemoryFileStreams;
  // Whether growing a file of this drive by the bytes stays within its capacity (mutex held).
  bool Fits(std::u16string_view path, uint64_t growth) const;
  std::map<char16_t, uint64_t> capacities_;
  friend class MemoryFileStream;

  struct File {
    std::u16string path;  // as created
    std::string bytes;
    uint32_t attributes;
    uint64_t lastWrite = 0;
  };
  // Streams open on a file. As with the Win32 adapter, every stream lets others read but not
  // write: readers keep writers out, a writer keeps everyone else's streams out.
  struct Streams {
    int readers = 0, writers = 0;
  };
  static std::u16string Key(std::u16string_view path);
  static std::u16string Parent(std::u16string_view path);      // as a key
  static std::u16string ParentPath(std::u16string_view path);  // in the path's own case
  bool WriteDenied(std::u16string_view path) const;
  bool StreamOpen(const std::u16string& key) const;
  bool StreamWriting(const std::u16string& key) const;

  mutable std::recursive_mutex mutex_;
  std::map<std::u16string, File> files_;
  std::map<std::u16string, std::u16string> folders_;  // key -> path as created
  std::map<std::u16string, std::u16string> links_;    // key -> target
  std::set<std::u16string> deniedFolders_, lockedAttributes_, heldOpen_;
  std::map<std::u16string, Streams> streams_;  // by key, only while some are open
  std::u16string current_ = u"C:\\";
};

}  // namespace zn::test
