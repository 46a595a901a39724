#pragma once
// Finishes a self-update of the separate update program: "Updater.ex_" is the new copy that
// replaces "Updater.exe" next to the program. Where that needs other rights, the program starts
// itself again (its own file, the same arguments) and this instance ends.

#include <string_view>

#include "platform/FileSystem.h"
#include "platform/ProcessControl.h"
#include "platform/ShellLauncher.h"
#include "platform/System.h"

namespace zn::app {

struct SwapUpdaterPorts {
  platform::FileSystem& files;
  platform::ProcessControl& processes;
  platform::System& system;
  platform::ShellLauncher& launcher;
};

// folder: the process's current folder at start, with trailing backslash. True when another
// instance was started and this one must end without showing anything.
bool SwapUpdater(const SwapUpdaterPorts& ports, std::u16string_view folder);

}  // namespace zn::app
