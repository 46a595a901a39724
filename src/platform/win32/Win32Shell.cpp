/*
 * Uses the Windows shell for shortcut files, recycle-bin deletion and association-change notices.
 * Shortcuts go through a ShellLink COM object and its IPersistFile interface, inside a ComScope
 * that joins COM for the call. ComPtr releases each interface, and because the scope is declared
 * first, its destructor runs last, after every release.
 */
#include "platform/win32/Win32Shell.h"

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "platform/win32/Wide.h"

namespace zn::platform {

namespace {

// COM for the duration of one shell call; works whether or not the thread already joined COM.
class ComScope {
 public:
  // S_FALSE, returned when the thread is already in a single-threaded apartment, also counts as
  // success and is balanced by CoUninitialize. A failure, such as a different apartment model,
  // skips the uninitialize.
  ComScope() : hr_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComScope() {
    if (SUCCEEDED(hr_)) CoUninitialize();
  }

 private:
  HRESULT hr_;
};

template <typename T>
class ComPtr {
 public:
  ~ComPtr() {
    if (p_) p_->Release();
  }
  // The slot that CoCreateInstance or QueryInterface fills; the wrapper then owns that one
  // reference.
  T** Out() { return &p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
};

}  // namespace

bool Win32Shell::SaveShortcut(const Shortcut& link, std::u16string_view path) {
  ComScope com;
  ComPtr<IShellLinkW> shellLink;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(shellLink.Out())))) {
    return false;
  }
  if (FAILED(shellLink->SetPath(Wide(link.target).c_str()))) return false;
  // Optional fields are set only when non-empty, and the first failing setter ends the save with
  // false.
  if (!link.arguments.empty() && FAILED(shellLink->SetArguments(Wide(link.arguments).c_str()))) return false;
  if (!link.workingFolder.empty() && FAILED(shellLink->SetWorkingDirectory(Wide(link.workingFolder).c_str()))) {
    return false;
  }
  if (!link.description.empty() && FAILED(shellLink->SetDescription(Wide(link.description).c_str()))) return false;
  if (!link.iconFile.empty() && FAILED(shellLink->SetIconLocation(Wide(link.iconFile).c_str(), link.iconIndex))) {
    return false;
  }
  ComPtr<IPersistFile> file;
  if (FAILED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.Out())))) return false;
  // TRUE makes the saved file the object's current file.
  return SUCCEEDED(file->Save(Wide(path).c_str(), TRUE));
}

std::optional<Shortcut> Win32Shell::LoadShortcut(std::u16string_view path) {
  ComScope com;
  ComPtr<IShellLinkW> shellLink;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(shellLink.Out())))) {
    return std::nullopt;
  }
  ComPtr<IPersistFile> file;
  if (FAILED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.Out()))) ||
      FAILED(file->Load(Wide(path).c_str(), STGM_READ))) {
    return std::nullopt;
  }
  // INFOTIPSIZE wide characters is the largest length that any getter below is given.
  wchar_t buffer[INFOTIPSIZE] = {};
  Shortcut link;
  // SLGP_RAWPATH returns the target as stored, without expanding environment variables. A field
  // whose getter fails keeps its default.
  if (SUCCEEDED(shellLink->GetPath(buffer, MAX_PATH, nullptr, SLGP_RAWPATH))) link.target = Narrow16(buffer);
  // Clears the previous field's text before the next read.
  buffer[0] = 0;
  if (SUCCEEDED(shellLink->GetArguments(buffer, INFOTIPSIZE))) link.arguments = Narrow16(buffer);
  buffer[0] = 0;
  if (SUCCEEDED(shellLink->GetWorkingDirectory(buffer, MAX_PATH))) link.workingFolder = Narrow16(buffer);
  buffer[0] = 0;
  if (SUCCEEDED(shellLink->GetDescription(buffer, INFOTIPSIZE))) link.description = Narrow16(buffer);
  buffer[0] = 0;
  int icon = 0;
  if (SUCCEEDED(shellLink->GetIconLocation(buffer, MAX_PATH, &icon))) {
    link.iconFile = Narrow16(buffer);
    link.iconIndex = icon;
  }
  return link;
}

bool Win32Shell::DeleteToRecycleBin(std::u16string_view path) {
  // The shell wants a list of names ending with an empty name.
  std::wstring from = Wide(path);
  // The string supplies one null; this adds the second that closes the list.
  from.push_back(L'\0');
  SHFILEOPSTRUCTW op = {};
  op.wFunc = FO_DELETE;
  op.pFrom = from.c_str();
  // FOF_ALLOWUNDO sends the item to the recycle bin instead of erasing it, and FOF_NOCONFIRMATION
  // suppresses the shell's prompts.
  op.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION;
  // A cancelled operation can still return 0, so the abort flag is checked as well.
  return SHFileOperationW(&op) == 0 && !op.fAnyOperationsAborted;
}

void Win32Shell::NotifyAssociationsChanged() { SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr); }

}  // namespace zn::platform
