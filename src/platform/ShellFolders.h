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
  CommonFiles,     // Program Files\Common Files
  Profile,         // the user's profile folder
  Programs,        // the user's Start menu\Programs
  CommonPrograms,  // Start menu\Programs of all users
  CommonDesktop,
};

class ShellFolders {
 public:
  virtual ~ShellFolders() = default;
  virtual std::u16string Path(ShellFolder folder) = 0;
};

}  // namespace zn::platform
