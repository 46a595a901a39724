#pragma once
// Where Opera is installed, its major version and its profile folder. Versions above 14 are the
// Chromium-based Opera; 14 and below the classic one with its ".adr" files.

#include <string>

#include "platform/Platform.h"

namespace zn::browsers {

inline constexpr int kLastClassicOpera = 14;

// The install folder as the registry names it (it need not exist); empty when none is named.
std::u16string OperaInstallFolder(platform::Platform& platform);
// The major file version of "launcher.exe", else of "Opera.exe", in the install folder; 0 when
// neither has version information.
int OperaVersion(platform::Platform& platform);
// The profile folder with trailing backslash (it need not exist); version 0 asks OperaVersion.
std::u16string OperaProfileFolder(platform::Platform& platform, int version);

}  // namespace zn::browsers
