/*
 * Implements the file system port with Win32 calls on UTF-16 paths: existence and attribute
 * queries, folder listing, access checks, whole-file reads and writes, recursive folder creation,
 * moves, copies and the current folder. Results are booleans, optionals or Win32 error numbers
 * with 0 for success. Handle closes a CreateFileW result on every return path.
 */
#include "platform/win32/Win32FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/win32/Wide.h"

namespace zn::platform {

namespace {

uint64_t Join(DWORD high, DWORD low) {
  return (static_cast<uint64_t>(high) << 32) | low;
}

bool IsDotEntry(const wchar_t* name) {
  return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}

// Keeps at least three characters so a drive root stays intact: "C:\data\" becomes "C:\data",
// while "C:\" is unchanged.
std::u16string WithoutTrailingSeparator(std::u16string_view path) {
  std::u16string p(path);
  while (p.size() > 3 && (p.back() == u'\\' || p.back() == u'/')) p.pop_back();
  return p;
}

class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return h_; }
  bool ok() const { return h_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE h_;
};

}  // namespace

bool Win32FileSystem::FileExists(std::u16string_view path) {
  DWORD a = GetFileAttributesW(Wide(path).c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32FileSystem::FolderExists(std::u16string_view path) {
  DWORD a = GetFileAttributesW(Wide(path).c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<FileInfo> Win32FileSystem::Stat(std::u16string_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(Wide(WithoutTrailingSeparator(path)).c_str(), GetFileExInfoStandard, &data)) {
    return std::nullopt;
  }
  FileInfo info;
  info.attributes = data.dwFileAttributes;
  info.size = Join(data.nFileSizeHigh, data.nFileSizeLow);
  info.lastWrite = Join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
  return info;
}

std::optional<uint64_t> Win32FileSystem::TargetSize(std::u16string_view path) {
  // Access 0 with backup semantics opens folders too, and without the reparse-point flag a link is
  // followed, so the size is that of its target.
  Handle h(CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  LARGE_INTEGER size;
  if (!h.ok() || !GetFileSizeEx(h.get(), &size)) return std::nullopt;
  return static_cast<uint64_t>(size.QuadPart);
}

std::optional<std::u16string> Win32FileSystem::SymbolicLinkTarget(std::u16string_view path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return std::nullopt;
  Handle h(CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!h.ok()) return std::nullopt;
  std::wstring target(MAX_PATH, L'\0');
  // When the buffer is too small, the call returns the needed size including the terminator, so
  // one retry with that size suffices; a second failure or 0 gives no result.
  DWORD length = GetFinalPathNameByHandleW(h.get(), target.data(), static_cast<DWORD>(target.size()), 0);
  if (length >= target.size()) {
    target.resize(length);
    length = GetFinalPathNameByHandleW(h.get(), target.data(), static_cast<DWORD>(target.size()), 0);
  }
  if (length == 0 || length >= target.size()) return std::nullopt;
  target.resize(length);
  // The long-path forms "\\?\C:\..." and "\\?\UNC\server\..." as the user writes them.
  if (target.starts_with(L"\\\\?\\UNC\\")) return u"\\\\" + Narrow16(target.substr(8));
  // Example: \\?\UNC\srv\share becomes \\srv\share, and \\?\C:\x becomes C:\x.
  if (target.starts_with(L"\\\\?\\")) return Narrow16(target.substr(4));
  return Narrow16(target);
}

bool Win32FileSystem::SetAttributes(std::u16string_view path, uint32_t attributes) {
  return SetFileAttributesW(Wide(path).c_str(), attributes) != 0;
}

std::vector<FileInfo> Win32FileSystem::List(std::u16string_view folder, std::u16string_view mask) {
  std::vector<FileInfo> entries;
  std::u16string pattern(folder);
  // A folder without a closing backslash gets one before the mask; an empty folder leaves the mask
  // relative to the current folder.
  if (!pattern.empty() && pattern.back() != u'\\') pattern += u'\\';
  pattern += mask;
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(Wide(pattern).c_str(), &data);
  // No match and a failed search both give an empty list.
  if (find == INVALID_HANDLE_VALUE) return entries;
  do {
    // "." and ".." are skipped so callers never see the folder itself or its parent as entries.
    if (IsDotEntry(data.cFileName)) continue;
    FileInfo info;
    info.name = Narrow16(data.cFileName);
    info.attributes = data.dwFileAttributes;
    info.size = Join(data.nFileSizeHigh, data.nFileSizeLow);
    info.lastWrite = Join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
    entries.push_back(std::move(info));
  } while (FindNextFileW(find, &data));
  FindClose(find);
  return entries;
}

bool Win32FileSystem::CanOpen(std::u16string_view path, OpenCheck check) {
  // ReadShared lets the open succeed while others read or write; otherwise share mode 0 fails when
  // any other handle is open.
  DWORD share = check == OpenCheck::ReadShared ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
  Handle h(CreateFileW(Wide(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr));
  return h.ok();
}

bool Win32FileSystem::HasAccess(std::u16string_view path, uint32_t rights) {
  const SECURITY_INFORMATION what =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
  std::wstring wpath = Wide(path);
  DWORD needed = 0;
  // The first call only asks for the descriptor's size; zero means the file or its security could
  // not be read.
  GetFileSecurityW(wpath.c_str(), what, nullptr, 0, &needed);
  if (needed == 0) return false;
  std::vector<BYTE> descriptor(needed);
  if (!GetFileSecurityW(wpath.c_str(), what, descriptor.data(), needed, &needed)) return false;
  // AccessCheck needs an impersonation token, so the thread impersonates itself; RevertToSelf
  // undoes this on every path once it has succeeded.
  if (!ImpersonateSelf(SecurityImpersonation)) return false;
  HANDLE token = nullptr;
  bool allowed = false;
  if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY | TOKEN_IMPERSONATE | TOKEN_DUPLICATE, TRUE, &token)) {
    GENERIC_MAPPING mapping = {FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE, FILE_ALL_ACCESS};
    DWORD desired = rights;
    // Generic rights such as GENERIC_READ become the file's specific rights before the check.
    MapGenericMask(&desired, &mapping);
    PRIVILEGE_SET privileges = {};
    DWORD privilegesSize = sizeof privileges;
    DWORD granted = 0;
    BOOL status = FALSE;
    // Both the call and the returned access status must succeed for the rights to count as
    // granted.
    allowed = AccessCheck(descriptor.data(), token, desired, &mapping, &privileges, &privilegesSize, &granted,
                          &status) &&
              status;
    CloseHandle(token);
  }
  RevertToSelf();
  return allowed;
}

uint32_t Win32FileSystem::ReadAll(std::u16string_view path, std::string& bytes) {
  bytes.clear();
  Handle h(CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  // On a read error, bytes keeps what was read so far.
  if (!h.ok()) return GetLastError();
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(h.get(), buffer, sizeof buffer, &got, nullptr)) return GetLastError();
    if (got == 0) return 0;
    bytes.append(buffer, got);
  }
}

uint32_t Win32FileSystem::WriteAll(std::u16string_view path, std::string_view bytes) {
  // CREATE_ALWAYS truncates an existing file; share mode 0 keeps others out while writing.
  Handle h(CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                       nullptr));
  if (!h.ok()) return GetLastError();
  size_t done = 0;
  while (done < bytes.size()) {
    // Writes in pieces of at most 1 MiB, advancing by what each call reports written.
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
    DWORD wrote = 0;
    if (!WriteFile(h.get(), bytes.data() + done, chunk, &wrote, nullptr)) return GetLastError();
    done += wrote;
  }
  return 0;
}

uint32_t Win32FileSystem::MakeFolders(std::u16string_view path) {
  std::u16string p = WithoutTrailingSeparator(path);
  // An empty path or an existing folder is success, with nothing created.
  if (p.empty() || FolderExists(p)) return 0;
  size_t slash = p.find_last_of(u"\\/");
  // No parent is created above a drive root: for "C:\a" the separator sits at index 2, right after
  // the colon.
  if (slash != std::u16string::npos && slash > 0 && !(slash == 2 && p[1] == u':')) {
    std::u16string parent = p.substr(0, slash);
    // A UNC server part such as "\\srv" has no later backslash and cannot be created, so the
    // recursion stops there.
    bool uncRoot = parent.size() > 2 && parent[0] == u'\\' && parent[1] == u'\\' &&
                   parent.find(u'\\', 2) == std::u16string::npos;
    if (!uncRoot && !FolderExists(parent)) {
      if (uint32_t rc = MakeFolders(parent)) return rc;
    }
  }
  if (CreateDirectoryW(Wide(p).c_str(), nullptr)) return 0;
  DWORD rc = GetLastError();
  // ERROR_ALREADY_EXISTS counts as success only when a folder holds the name, such as one created
  // meanwhile; a file there returns the error.
  return rc == ERROR_ALREADY_EXISTS && FolderExists(p) ? 0 : rc;
}

bool Win32FileSystem::RemoveFile(std::u16string_view path) {
  return DeleteFileW(Wide(path).c_str()) != 0;
}

bool Win32FileSystem::RemoveFolder(std::u16string_view path) {
  return RemoveDirectoryW(Wide(path).c_str()) != 0;
}

bool Win32FileSystem::Rename(std::u16string_view from, std::u16string_view to, bool replace) {
  // COPY_ALLOWED lets the move cross volumes by copy and delete; WRITE_THROUGH returns only once
  // that is done.
  DWORD flags = MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), flags) != 0;
}

bool Win32FileSystem::CopyTo(std::u16string_view from, std::u16string_view to, bool replace) {
  // CopyFileW takes "fail if exists", the inverse of replace.
  return CopyFileW(Wide(from).c_str(), Wide(to).c_str(), replace ? FALSE : TRUE) != 0;
}

bool Win32FileSystem::SetCurrentFolder(std::u16string_view path) {
  return SetCurrentDirectoryW(Wide(path).c_str()) != 0;
}

std::u16string Win32FileSystem::CurrentFolder() {
  // The size query includes the terminator; the second call returns the length without it, which
  // the resize keeps.
  DWORD n = GetCurrentDirectoryW(0, nullptr);
  std::wstring buffer(n, L'\0');
  n = GetCurrentDirectoryW(n, buffer.data());
  buffer.resize(n);
  return Narrow16(buffer);
}

}  // namespace zn::platform
