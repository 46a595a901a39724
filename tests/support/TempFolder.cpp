/*
 * Creates a uniquely named folder below the temporary folder and removes it recursively on
 * destruction; Write and Read turn names relative to it into full paths and go through the real
 * Win32 file system.
 */
#include "support/TempFolder.h"

#include <windows.h>
#include <shellapi.h>

#include <atomic>
#include <stdexcept>

#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Wide.h"
#include "text/Numbers.h"

namespace zn::test {

namespace {

// Expects the folder with a trailing backslash, since the pattern is folder + "*" and children are
// folder + name.
void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW((folder + L"*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = data.cFileName;
      if (name == L"." || name == L"..") continue;
      std::wstring full = folder + name;
      // Clearing the attributes lets read-only files and folders be deleted.
      SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
      if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        RemoveTree(full + L"\\");
      } else if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveDirectoryW(full.c_str());
      } else {
        DeleteFileW(full.c_str());
      }
    } while (FindNextFileW(find, &data));
    FindClose(find);
  }
  RemoveDirectoryW(folder.c_str());
}

}  // namespace

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  wchar_t temp[MAX_PATH + 1];
  // GetTempPathW gives the path with a trailing backslash, so the name can be appended directly.
  GetTempPathW(MAX_PATH + 1, temp);
  for (;;) {
    std::wstring candidate = std::wstring(temp) + L"zntest-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                             std::to_wstring(counter++) + L"\\";
    if (CreateDirectoryW(candidate.c_str(), nullptr)) {
      path_ = platform::Narrow16(candidate);
      return;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("cannot create a temporary folder");
  }
}

TempFolder::~TempFolder() { RemoveTree(platform::Wide(path_)); }

void TempFolder::Write(std::u16string_view name, std::string_view bytes) const {
  platform::Win32FileSystem files;
  std::u16string full = *this / name;
  // For u"sub\\a.txt" this creates sub first; a name without a backslash finds the path's own
  // trailing backslash, so only the existing root is named.
  size_t slash = full.find_last_of(u'\\');
  files.MakeFolders(full.substr(0, slash));
  if (files.WriteAll(full, bytes) != 0) throw std::runtime_error("cannot write a fixture file");
}

std::string TempFolder::Read(std::u16string_view name) const {
  platform::Win32FileSystem files;
  std::string bytes;
  files.ReadAll(*this / name, bytes);
  return bytes;
}

}  // namespace zn::test
