#pragma once
// The main window's commands for the Outlook maintenance tools. Each first settles the Outlook
// version to work with (asking between two installations), then shows its dialog modally; the PST
// repair launcher alone does nothing without a usable Outlook.

#include <functional>
#include <string_view>
#include <vector>

#include "app/TStartDlg.h"
#include "outlook/OutlookInstall.h"
#include "outlook/VersionChoice.h"
#include "platform/Platform.h"
#include "platform/ShellLauncher.h"

namespace zn::app::tools {

struct ToolCommandPorts {
  platform::Platform& platform;
  platform::ShellLauncher& launcher;
  outlook::VersionChoiceUi& versionChoice;
  std::vector<outlook::TOutlookInstall>& installs;
  std::function<void(std::u16string_view)> help;  // a page of the help
  std::function<ui::Form*()> owner;
  int dpi = 0;
};

// Fills the tool entries of the commands.
void AddToolCommands(MainCommands& commands, ToolCommandPorts ports);

}  // namespace zn::app::tools
