#pragma once
// The user's and the system's well-known folders. Paths come without a trailing backslash.

#include <string>

namespace zn::platform {

enum class ShellFolder {
  Documents,      // "My Documents", the shell's personal folder
  RoamingAppData,
  LocalAppData,
  Desktop,
  Favorites,
  Temp,
  Windows,
  System,
  ProgramFiles,
  CommonAppData,
};

class ShellFolders {
 public:
  virtual ~ShellFolders() = default;
  virtual std::u16string Path(ShellFolder folder) = 0;
};

}  // namespace zn::platform
