#pragma once
// What the installer and the uninstaller use of the operating system.

#include "platform/Libraries.h"
#include "platform/Platform.h"
#include "platform/RestartDeletion.h"
#include "platform/ShellLauncher.h"
#include "platform/Shutdown.h"

namespace zn::setup {

struct SetupPorts {
  platform::Platform& platform;
  platform::Libraries& libraries;
  platform::RestartDeletion& restart;
  platform::ShellLauncher& launcher;
  platform::Shutdown& shutdown;
};

}  // namespace zn::setup
