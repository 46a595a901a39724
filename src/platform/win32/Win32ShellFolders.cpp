/*
 * Resolves ShellFolder values to folder paths through SHGetFolderPathW, or through GetTempPathW
 * for Temp. Paths come back without a trailing backslash, and as an empty string when the folder
 * cannot be found.
 */
#include "platform/win32/Win32ShellFolders.h"

#include <windows.h>
#include <shlobj.h>

#include "platform/win32/Wide.h"

namespace zn::platform {

namespace {

// The length floor of 3 keeps a drive root: "C:\Temp\" becomes "C:\Temp", while "C:\" stays as it
// is.
std::u16string WithoutTrailingBackslash(std::wstring path) {
  while (path.size() > 3 && path.back() == L'\\') path.pop_back();
  return Narrow16(path);
}

std::u16string CsidlPath(int csidl) {
  wchar_t path[MAX_PATH] = {};
  // SHGFP_TYPE_CURRENT asks for the folder's present location.
  if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  return WithoutTrailingBackslash(path);
}

}  // namespace

std::u16string Win32ShellFolders::Path(ShellFolder folder) {
  switch (folder) {
    case ShellFolder::Documents: return CsidlPath(CSIDL_PERSONAL);
    case ShellFolder::RoamingAppData: return CsidlPath(CSIDL_APPDATA);
    case ShellFolder::LocalAppData: return CsidlPath(CSIDL_LOCAL_APPDATA);
    case ShellFolder::Desktop: return CsidlPath(CSIDL_DESKTOPDIRECTORY);
    case ShellFolder::Favorites: return CsidlPath(CSIDL_FAVORITES);
    case ShellFolder::Windows: return CsidlPath(CSIDL_WINDOWS);
    case ShellFolder::System: return CsidlPath(CSIDL_SYSTEM);
    case ShellFolder::ProgramFiles: return CsidlPath(CSIDL_PROGRAM_FILES);
    case ShellFolder::CommonAppData: return CsidlPath(CSIDL_COMMON_APPDATA);
    case ShellFolder::CommonFiles: return CsidlPath(CSIDL_PROGRAM_FILES_COMMON);
    case ShellFolder::Profile: return CsidlPath(CSIDL_PROFILE);
    case ShellFolder::Programs: return CsidlPath(CSIDL_PROGRAMS);
    case ShellFolder::CommonPrograms: return CsidlPath(CSIDL_COMMON_PROGRAMS);
    case ShellFolder::CommonDesktop: return CsidlPath(CSIDL_COMMON_DESKTOPDIRECTORY);
    case ShellFolder::Temp: {
      wchar_t path[MAX_PATH + 1] = {};
      // n counts characters without the null; when the call fails, n is 0 and the result is empty.
      DWORD n = GetTempPathW(MAX_PATH + 1, path);
      return WithoutTrailingBackslash(std::wstring(path, n));
    }
  }
  // Reached only for a value outside the cases above.
  return {};
}

}  // namespace zn::platform
