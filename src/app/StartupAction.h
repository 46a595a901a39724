#pragma once
// The first action once the main window is on screen (the window posts itself kStartMessage):
// the unattended backup of a task file, a backup archive given on the command line, or the start
// timer of an interactive run.

#include <functional>
#include <string>

#include "app/StartArguments.h"
#include "foundation/RegistryHelpers.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/ShellFolders.h"
#include "platform/ShellLauncher.h"

namespace zn::app {

inline constexpr unsigned kStartMessage = 1324;  // WM_USER + 300

struct StartupPorts {
  platform::FileSystem& files;
  platform::ShellFolders& folders;
  platform::ShellLauncher& launcher;
  platform::Prompter& prompter;
  foundation::RegistryHelpers& registry;
  std::u16string programFolder;  // with trailing backslash
};

struct StartupCommands {
  std::function<void()> backup;      // the backup command, as its button runs it
  std::function<void()> showBackup;  // the viewer with the given archive
  std::function<void()> armStartTimer;
};

void StartupAction(StartArguments& start, const StartupPorts& ports, const StartupCommands& commands);

}  // namespace zn::app
