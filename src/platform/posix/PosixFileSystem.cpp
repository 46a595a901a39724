/*
 * Serves the file-system interface with POSIX calls on paths converted by PosixPath. InfoOf builds
 * a Windows-style FileInfo from stat or lstat, and the queries differ mostly in whether they
 * follow a symbolic link. Results come back as Windows error codes or plain booleans; attributes
 * cannot be set, and setting them only checks that the path exists.
 */
#include "platform/posix/PosixFileSystem.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/portable/Wildcard.h"
#include "platform/posix/PosixPath.h"

namespace zn::platform {

namespace {

constexpr uint64_t kUnixEpochFileTime = 116444736000000000ull;

// Folders get the folder attribute and size 0, and everything else gets the archive attribute; a
// link seen through lstat also gets the reparse-point flag. The modification time becomes 100 ns
// units since 1601, so 1 s and 500000000 ns add 10000000 + 5000000 to the epoch value.
std::optional<FileInfo> InfoOf(const std::string& path, bool followLink) {
  struct stat st;
  if ((followLink ? stat(path.c_str(), &st) : lstat(path.c_str(), &st)) != 0) return std::nullopt;
  FileInfo info;
  info.attributes = S_ISDIR(st.st_mode) ? kAttrDirectory : kAttrArchive;
  if (S_ISLNK(st.st_mode)) info.attributes |= kAttrReparsePoint;
  info.size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
  info.lastWrite = kUnixEpochFileTime + static_cast<uint64_t>(st.st_mtim.tv_sec) * 10000000 +
                   static_cast<uint64_t>(st.st_mtim.tv_nsec) / 100;
  return info;
}

}  // namespace

bool PosixFileSystem::FileExists(std::u16string_view path) {
  auto info = InfoOf(PosixPath(path), true);
  return info && !info->IsFolder();
}

bool PosixFileSystem::FolderExists(std::u16string_view path) {
  auto info = InfoOf(PosixPath(path), true);
  return info && info->IsFolder();
}

std::optional<FileInfo> PosixFileSystem::Stat(std::u16string_view path) {
  // Unlike the existence checks, Stat does not follow a link, so it describes the link itself.
  return InfoOf(PosixPath(path), false);
}

std::optional<uint64_t> PosixFileSystem::TargetSize(std::u16string_view path) {
  auto info = InfoOf(PosixPath(path), true);
  if (!info) return std::nullopt;
  return info->size;
}

std::optional<std::u16string> PosixFileSystem::SymbolicLinkTarget(std::u16string_view path) {
  const std::string link = PosixPath(path);
  struct stat info {};
  if (lstat(link.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return std::nullopt;
  // realpath resolves every link in the chain and gives an absolute path. It fails, and nullopt is
  // returned, when the final target does not exist.
  char* target = realpath(link.c_str(), nullptr);
  if (!target) return std::nullopt;
  std::u16string result = text::FromUtf8(target);
  free(target);
  return result;
}

bool PosixFileSystem::SetAttributes(std::u16string_view path, uint32_t) {
  // The attributes are ignored, and only the path's existence decides the result.
  return InfoOf(PosixPath(path), true).has_value();
}

std::vector<FileInfo> PosixFileSystem::List(std::u16string_view folder, std::u16string_view mask) {
  std::vector<FileInfo> entries;
  std::string dir = PosixPath(folder);
  DIR* d = opendir(dir.c_str());
  if (!d) return entries;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    std::u16string wide = text::FromUtf8(name);
    // The mask is matched against the name decoded from UTF-8. Entries whose lstat fails are
    // skipped, and the order is whatever readdir gives.
    if (!WildcardMatch(wide, mask)) continue;
    auto info = InfoOf(dir + "/" + name, false);
    if (!info) continue;
    info->name = wide;
    entries.push_back(std::move(*info));
  }
  closedir(d);
  return entries;
}

bool PosixFileSystem::CanOpen(std::u16string_view path, OpenCheck) {
  // The kind of check is ignored, and only read permission is tested.
  return access(PosixPath(path).c_str(), R_OK) == 0;
}

bool PosixFileSystem::HasAccess(std::u16string_view path, uint32_t rights) {
  int mode = ((rights & kGenericRead) ? R_OK : 0) | ((rights & kGenericWrite) ? W_OK : 0);
  // Rights with neither the read nor the write bit set test only whether the path exists.
  return access(PosixPath(path).c_str(), mode == 0 ? F_OK : mode) == 0;
}

uint32_t PosixFileSystem::ReadAll(std::u16string_view path, std::string& bytes) {
  bytes.clear();
  std::ifstream in(PosixPath(path), std::ios::binary);
  // Returns 2 when the file cannot be opened; WriteAll returns 3 when the file cannot be opened
  // and 112 when the write fails.
  if (!in) return 2;
  std::ostringstream all;
  all << in.rdbuf();
  bytes = all.str();
  return 0;
}

uint32_t PosixFileSystem::WriteAll(std::u16string_view path, std::string_view bytes) {
  std::ofstream out(PosixPath(path), std::ios::binary | std::ios::trunc);
  if (!out) return 3;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 112;
}

uint32_t PosixFileSystem::MakeFolders(std::u16string_view path) {
  std::string p = PosixPath(path);
  // Each prefix that ends before a slash is made in turn. The search starts at 1 so that a leading
  // slash gives no empty prefix: "/a/b" makes "/a" and then "/a/b". EEXIST is accepted at every
  // step, so the final check makes sure a folder, not a file, is there.
  for (size_t slash = p.find('/', 1);; slash = p.find('/', slash + 1)) {
    std::string part = p.substr(0, slash);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return WindowsError(errno);
    if (slash == std::string::npos) break;
  }
  return FolderExists(path) ? 0 : 3;
}

bool PosixFileSystem::RemoveFile(std::u16string_view path) {
  return unlink(PosixPath(path).c_str()) == 0;
}

bool PosixFileSystem::RemoveFolder(std::u16string_view path) {
  return rmdir(PosixPath(path).c_str()) == 0;
}

bool PosixFileSystem::Rename(std::u16string_view from, std::u16string_view to, bool replace) {
  // With replace false, any existing destination makes the call fail, and because lstat is used, a
  // dangling link counts too.
  if (!replace && InfoOf(PosixPath(to), false)) return false;
  return rename(PosixPath(from).c_str(), PosixPath(to).c_str()) == 0;
}

bool PosixFileSystem::CopyTo(std::u16string_view from, std::u16string_view to, bool replace) {
  if (!replace && InfoOf(PosixPath(to), false)) return false;
  std::string bytes;
  // The whole file is read into memory and written out again; no attributes or times are copied.
  return ReadAll(from, bytes) == 0 && WriteAll(to, bytes) == 0;
}

bool PosixFileSystem::SetCurrentFolder(std::u16string_view path) {
  return chdir(PosixPath(path).c_str()) == 0;
}

std::u16string PosixFileSystem::CurrentFolder() {
  char buffer[4096];
  // Returns an empty string if getcwd fails, which includes a path longer than the 4096-byte
  // buffer.
  return getcwd(buffer, sizeof buffer) ? text::FromUtf8(buffer) : std::u16string();
}

}  // namespace zn::platform
