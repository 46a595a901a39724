#pragma once
// How the program starts: installer or uninstaller by its own file name, the uninstaller's
// information file from its command line, and the installer's checks before its wizard shows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "setup/InstallScript.h"

namespace zn::setup {

// The running program is the installer when its file name, upper-cased, is "SETUP.EXE".
bool IsInstallerName(std::u16string_view programPath);

// "/UnInst:" and the path as first argument, else uninstall.in beside the program.
std::u16string UninstallInfoPathFrom(const std::vector<std::u16string>& arguments,
                                     std::u16string_view programPath);

// The installer's start: the administrator warning (only when the token can be read and lacks
// the Administrators group), then the script beside the program; nullopt, after its message,
// when there is none.
std::optional<InstallScript> StartInstaller(platform::Platform& platform, std::u16string_view programPath);

}  // namespace zn::setup
