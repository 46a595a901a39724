/*
 * Keeps files, folders and links in maps keyed by the upper-cased path without trailing
 * backslashes, so every lookup ignores case while each entry remembers the spelling it was created
 * with. Fixture helpers add entries and switch on faults, and the FileSystem overrides consult
 * those fault sets before changing anything. One recursive mutex lets a locked method call
 * another, and MemoryFileStreams shares it; its open-stream counts decide sharing violations here.
 * Parent and child relations are found by recomputing each key's parent, not from stored links.
 */
#include "support/MemoryFileSystem.h"

#include "platform/portable/Wildcard.h"
#include "text/Case.h"

namespace zn::test {

namespace {

// Windows' rules: letter case ignored, "*.*" also matches names without an extension.
bool MaskMatches(std::u16string_view mask, std::u16string_view name) {
  // Swaps the arguments into the name-then-mask order that WildcardMatch takes.
  return platform::WildcardMatch(name, mask);
}

}  // namespace

MemoryFileSystem::MemoryFileSystem() {
  AddFolder(u"C:\\");
}

void MemoryFileSystem::DenyWrites(std::u16string_view folder) {
  std::lock_guard lock(mutex_);
  deniedFolders_.insert(Key(folder));
}

void MemoryFileSystem::LockAttributes(std::u16string_view path) {
  std::lock_guard lock(mutex_);
  lockedAttributes_.insert(Key(path));
}

void MemoryFileSystem::SetLastWrite(std::u16string_view path, uint64_t fileTime) {
  std::lock_guard lock(mutex_);
  auto it = files_.find(Key(path));
  if (it != files_.end()) it->second.lastWrite = fileTime;
}

void MemoryFileSystem::HoldOpen(std::u16string_view path) {
  std::lock_guard lock(mutex_);
  heldOpen_.insert(Key(path));
}

void MemoryFileSystem::LimitDrive(char16_t drive, uint64_t capacity) {
  std::lock_guard lock(mutex_);
  capacities_[text::UpperChar(drive)] = capacity;
}

bool MemoryFileSystem::Fits(std::u16string_view path, uint64_t growth) const {
  if (path.empty()) return true;
  const char16_t drive = text::UpperChar(path[0]);
  const auto limit = capacities_.find(drive);
  if (limit == capacities_.end()) return true;
  // Sums every file on the drive plus the growth. With capacity 100 and 90 bytes stored, growth 15
  // gives 105 and fails, while growth 10 fits exactly.
  uint64_t used = growth;
  for (const auto& [key, file] : files_)
    if (key[0] == drive) used += file.bytes.size();
  return used <= limit->second;
}

std::u16string MemoryFileSystem::Key(std::u16string_view path) {
  std::u16string key = text::Upper(path);
  while (key.size() > 3 && key.back() == u'\\') key.pop_back();
  return key;
}

std::u16string MemoryFileSystem::Parent(std::u16string_view path) {
  return Key(ParentPath(path));
}

std::u16string MemoryFileSystem::ParentPath(std::u16string_view path) {
  std::u16string folder(path);
  while (folder.size() > 3 && folder.back() == u'\\') folder.pop_back();
  size_t slash = folder.find_last_of(u'\\');
  if (slash == std::u16string::npos) return u"";
  return slash == 2 ? folder.substr(0, 3) : folder.substr(0, slash);
}

bool MemoryFileSystem::WriteDenied(std::u16string_view path) const {
  // Only the immediate parent counts: after DenyWrites of C:\a, C:\a\x.txt is refused but
  // C:\a\b\x.txt is not.
  return deniedFolders_.count(Parent(path)) > 0;
}

bool MemoryFileSystem::StreamOpen(const std::u16string& key) const {
  return streams_.count(key) > 0;
}

bool MemoryFileSystem::StreamWriting(const std::u16string& key) const {
  auto it = streams_.find(key);
  return it != streams_.end() && it->second.writers > 0;
}

void MemoryFileSystem::AddFile(std::u16string_view path, std::string_view bytes, uint32_t attributes) {
  std::lock_guard lock(mutex_);
  AddFolder(ParentPath(path));
  files_[Key(path)] = File{std::u16string(path), std::string(bytes), attributes};
}

void MemoryFileSystem::AddLink(std::u16string_view link, std::u16string_view target) {
  AddFile(link, "", platform::kAttrReparsePoint);
  std::lock_guard lock(mutex_);
  links_[Key(link)] = std::u16string(target);
}

// Parents keep the letter case of the path they come from.
void MemoryFileSystem::AddFolder(std::u16string_view path) {
  std::lock_guard lock(mutex_);
  std::u16string created(path);
  while (created.size() > 3 && created.back() == u'\\') created.pop_back();
  // Walks up to the root, so D:\x\y also adds D:\x and D:\. emplace leaves existing entries alone,
  // so the first spelling is kept. The break is needed because the root's parent is the root
  // itself.
  for (std::u16string folder = created; folder.size() >= 3; folder = ParentPath(folder)) {
    folders_.emplace(Key(folder), folder);
    if (Key(folder).size() <= 3) break;
  }
}

std::string MemoryFileSystem::Content(std::u16string_view path) const {
  std::lock_guard lock(mutex_);
  auto it = files_.find(Key(path));
  return it == files_.end() ? std::string() : it->second.bytes;
}

bool MemoryFileSystem::FileExists(std::u16string_view path) {
  std::lock_guard lock(mutex_);
  return files_.count(Key(path)) > 0;
}

bool MemoryFileSystem::FolderExists(std::u16string_view path) {
  std::lock_guard lock(mutex_);
  return folders_.count(Key(path)) > 0;
}

std::optional<platform::FileInfo> MemoryFileSystem::Stat(std::u16string_view path) {
  std::lock_guard lock(mutex_);
  if (auto it = files_.find(Key(path)); it != files_.end()) {
    return platform::FileInfo{u"", it->second.attributes, it->second.bytes.size(), it->second.lastWrite};
  }
  // FolderExists locks again, which the recursive mutex allows. Folders report only the directory
  // attribute, with size and time 0.
  if (FolderExists(path)) return platform::FileInfo{u"", platform::kAttrDirectory, 0, 0};
  return std::nullopt;
}

std::optional<uint64_t> MemoryFileSystem::TargetSize(std::u16string_view path) {
  std::lock_guard lock(mutex_);
  // Follows each link to its target, so the size is that of the final file; a target that is not a
  // file gives no size.
  if (auto link = links_.find(Key(path)); link != links_.end()) return TargetSize(link->second);
  auto it = files_.find(Key(path));
  if (it == files_.end()) return std::nullopt;
  return it->second.bytes.size();
}

std::optional<std::u16string> MemoryFileSystem::SymbolicLinkTarget(std::u16string_view path) {
  std::lock_guard lock(mutex_);
  auto it = links_.find(Key(path));
  if (it == links_.end()) return std::nullopt;
  return it->second;
}

bool MemoryFileSystem::SetAttributes(std::u16string_view path, uint32_t attributes) {
  std::lock_guard lock(mutex_);
  auto it = files_.find(Key(path));
  if (it == files_.end() || lockedAttributes_.count(Key(path))) return false;
  it->second.attributes = attributes;
  return true;
}

std::vector<platform::FileInfo> MemoryFileSystem::List(std::u16string_view folder, std::u16string_view mask) {
  std::lock_guard lock(mutex_);
  std::vector<platform::FileInfo> entries;
  std::u16string parent = Key(folder);
  // Names come from the stored path, so listings show the case a file was created with.
  auto name = [](const std::u16string& path) { return path.substr(path.find_last_of(u'\\') + 1); };
  for (const auto& [key, file] : files_) {
    if (Parent(key) == parent && MaskMatches(mask, name(file.path))) {
      entries.push_back({name(file.path), file.attributes, file.bytes.size(), file.lastWrite});
    }
  }
  for (const auto& [key, path] : folders_) {
    // Roots are skipped because a root's parent is itself, and it would otherwise list itself
    // among its own children. Files come first, then folders, each sorted by key.
    if (key.size() > 3 && Parent(key) == parent && MaskMatches(mask, name(path))) {
      entries.push_back({name(path), platform::kAttrDirectory, 0, 0});
    }
  }
  return entries;
}

bool MemoryFileSystem::CanOpen(std::u16string_view path, platform::OpenCheck check) {
  std::lock_guard lock(mutex_);
  if (!FileExists(path)) return false;
  if (check == platform::OpenCheck::ReadShared) return true;
  // Shared reading only needs the file to exist; any other check fails while another program or
  // any stream has the file open.
  return heldOpen_.count(Key(path)) == 0 && !StreamOpen(Key(path));
}

bool MemoryFileSystem::HasAccess(std::u16string_view path, uint32_t rights) {
  std::lock_guard lock(mutex_);
  if (!FileExists(path) && !FolderExists(path)) return false;
  // Write rights are refused only on a denied folder itself, not on files inside it, unlike
  // WriteDenied, which checks the parent.
  return !(rights & platform::kGenericWrite) || deniedFolders_.count(Key(path)) == 0;
}

uint32_t MemoryFileSystem::ReadAll(std::u16string_view path, std::string& bytes) {
  std::lock_guard lock(mutex_);
  auto it = files_.find(Key(path));
  if (it == files_.end())
    return FolderExists(Parent(path)) ? platform::kErrorFileNotFound : platform::kErrorPathNotFound;
  // Open streams do not block a whole-file read; only a file held open does.
  if (heldOpen_.count(Key(path))) return platform::kErrorSharingViolation;
  bytes = it->second.bytes;
  return 0;
}

uint32_t MemoryFileSystem::WriteAll(std::u16string_view path, std::string_view bytes) {
  std::lock_guard lock(mutex_);
  if (!FolderExists(Parent(path))) return platform::kErrorPathNotFound;
  auto it = files_.find(Key(path));
  if (WriteDenied(path) || heldOpen_.count(Key(path)) ||
      (it != files_.end() && (it->second.attributes & platform::kAttrReadOnly))) {
    return platform::kErrorAccessDenied;
  }
  // Checked after the access tests, so a read-only file with a stream open reports access denied
  // rather than a sharing violation.
  if (StreamOpen(Key(path))) return platform::kErrorSharingViolation;
  if (it == files_.end()) {
    files_[Key(path)] = File{std::u16string(path), std::string(bytes), platform::kAttrArchive};
  } else {
    it->second.bytes = bytes;
  }
  return 0;
}

uint32_t MemoryFileSystem::MakeFolders(std::u16string_view path) {
  std::lock_guard lock(mutex_);
  std::u16string key = Key(path);
  if (key.empty() || folders_.count(key)) return 0;
  if (key.size() <= 3) return platform::kErrorPathNotFound;  // a drive that does not exist
  // Parents are created first, recursively. A missing drive ends the chain with path not found,
  // and a denied parent stops it at its first new child; folders created before a failure remain.
  if (uint32_t rc = MakeFolders(ParentPath(path))) return rc;
  if (WriteDenied(path)) return platform::kErrorAccessDenied;
  std::u16string created(path);
  while (created.size() > 3 && created.back() == u'\\') created.pop_back();
  folders_[key] = created;
  return 0;
}

bool MemoryFileSystem::RemoveFile(std::u16string_view path) {
  std::lock_guard lock(mutex_);
  if (WriteDenied(path) || heldOpen_.count(Key(path)) || StreamOpen(Key(path))) return false;
  return files_.erase(Key(path)) > 0;
}

bool MemoryFileSystem::RemoveFolder(std::u16string_view path) {
  std::lock_guard lock(mutex_);
  std::u16string key = Key(path);
  for (const auto& [k, f] : files_) {
    if (Parent(k) == key) return false;
  }
  for (const auto& [k, f] : folders_) {
    // The k != key test is needed because the root counts as its own parent.
    if (k != key && Parent(k) == key) return false;
  }
  return folders_.erase(key) > 0;
}

bool MemoryFileSystem::Rename(std::u16string_view from, std::u16string_view to, bool replace) {
  std::lock_guard lock(mutex_);
  auto it = files_.find(Key(from));
  if (it == files_.end() || (!replace && FileExists(to)) || WriteDenied(to)) return false;
  if (StreamOpen(Key(from)) || StreamOpen(Key(to))) return false;
  // Bytes, attributes and last-write time move with the file; only the stored spelling changes to
  // the new path.
  File moved = it->second;
  moved.path = std::u16string(to);
  files_.erase(it);
  files_[Key(to)] = moved;
  // A program keeps its file open under the new name.
  if (heldOpen_.erase(Key(from))) heldOpen_.insert(Key(to));
  return true;
}

bool MemoryFileSystem::CopyTo(std::u16string_view from, std::u16string_view to, bool replace) {
  std::lock_guard lock(mutex_);
  auto it = files_.find(Key(from));
  if (it == files_.end() || (!replace && FileExists(to)) || WriteDenied(to)) return false;
  // Readers of the source do not block a copy, but a writer does; the target must have no stream
  // open and must not be held open.
  if (StreamWriting(Key(from)) || StreamOpen(Key(to)) || heldOpen_.count(Key(to))) return false;
  files_[Key(to)] = File{std::u16string(to), it->second.bytes, it->second.attributes, it->second.lastWrite};
  return true;
}

bool MemoryFileSystem::SetCurrentFolder(std::u16string_view path) {
  std::lock_guard lock(mutex_);
  if (!FolderExists(path)) return false;
  current_ = path;
  return true;
}

}  // namespace zn::test
