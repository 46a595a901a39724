#pragma once
// The operating system as the program sees it: one reference per port. The Windows program
// gets the Win32 adapters (win32/Win32Platform.h); tests swap single ports for fakes.

#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Locale.h"
#include "platform/Processes.h"
#include "platform/Prompter.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/ShellFolders.h"
#include "platform/System.h"
#include "platform/Volumes.h"

namespace zn::platform {

struct Platform {
  Registry& registry;
  FileSystem& files;
  Volumes& volumes;
  ShellFolders& folders;
  Shell& shell;
  System& system;
  Locale& locale;
  Processes& processes;
  Prompter& prompter;
  CodePage& codePage;
};

}  // namespace zn::platform
