#pragma once
// The user's own files and folders of a backup ("FileBox"): only what lies inside the Documents
// folder, folders as their path followed by "*.*", sorted; remembered between backups in
// <AppData>\Zentrova\filesbackup.lst.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace zn::backup {

inline constexpr std::u16string_view kFolderDialogTitle =
    u"Wählen Sie den Ordner, der gesichert werden soll.";

// A folder entry, "<folder>\*.*": the folder with everything below it.
bool IsOwnFolderEntry(std::u16string_view entry);

class OwnFileList {
 public:
  // documentsFolder: the user's Documents folder, with or without trailing backslash.
  explicit OwnFileList(std::u16string_view documentsFolder);

  // Adds the files, or nothing when one of them lies outside the Documents folder; then the
  // message to show (the file dialog stays open).
  std::optional<std::u16string> AddFiles(const std::vector<std::u16string>& paths);
  // Adds a folder as "<folder>\*.*", with the same check.
  std::optional<std::u16string> AddFolder(std::u16string_view folder);
  // Removes the entries at the given positions of Entries().
  void Remove(const std::vector<size_t>& positions);
  void Clear() { entries_.clear(); }

  const std::vector<std::u16string>& Entries() const { return entries_; }
  bool Inside(std::u16string_view path) const;

  // The remembered list: replaces the entries with the file's (entries outside Documents are
  // dropped). False when the file does not exist or cannot be read.
  bool Load(platform::Platform& platform);
  // Writes the list; the Windows error number, 0 on success.
  uint32_t Save(platform::Platform& platform) const;
  static bool Forget(platform::Platform& platform);
  static std::u16string RememberedPath(platform::Platform& platform);

 private:
  std::optional<std::u16string> Refusal(const std::vector<std::u16string>& paths) const;
  void Insert(std::u16string entry);

  std::u16string documents_;  // with trailing backslash
  std::vector<std::u16string> entries_;
};

}  // namespace zn::backup
