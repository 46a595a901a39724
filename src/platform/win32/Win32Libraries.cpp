#include "platform/win32/Win32Libraries.h"

#include <windows.h>

#include <string>

#include "platform/win32/MessageWait.h"
#include "platform/win32/Wide.h"

namespace zn::platform {

namespace {

// The library loaded for as long as the object lives.
class LoadedLibrary {
 public:
  explicit LoadedLibrary(std::u16string_view path) : module_(LoadLibraryW(Wide(path).c_str())) {}
  ~LoadedLibrary() {
    if (module_) FreeLibrary(module_);
  }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;
  // The exported function; nullptr when the library or the function is missing. Export names
  // are ANSI: a name the code page cannot hold names no function.
  FARPROC Function(std::u16string_view name) const {
    if (!module_) return nullptr;
    std::string ansi;
    for (char16_t c : name) {
      if (c == 0 || c > 0x7E) return nullptr;
      ansi += static_cast<char>(c);
    }
    return GetProcAddress(module_, ansi.c_str());
  }

 private:
  HMODULE module_;
};

}  // namespace

bool Win32Libraries::CallServerRegistration(std::u16string_view library, bool registerServer) {
  LoadedLibrary loaded(library);
  using ServerFn = HRESULT(STDAPICALLTYPE*)();
  auto fn = reinterpret_cast<ServerFn>(reinterpret_cast<void*>(
      loaded.Function(registerServer ? u"DllRegisterServer" : u"DllUnregisterServer")));
  if (!fn) return false;
  fn();
  return true;
}

bool Win32Libraries::RunCleanupFunction(std::u16string_view library, std::u16string_view function) {
  LoadedLibrary loaded(library);
  using CleanupFn = unsigned char(WINAPI*)(unsigned char*);
  auto fn = reinterpret_cast<CleanupFn>(reinterpret_cast<void*>(loaded.Function(function)));
  if (!fn) return false;
  unsigned char flag = 0;
  while (fn(&flag)) {
    if (!DispatchPending()) break;
  }
  return true;
}

}  // namespace zn::platform
