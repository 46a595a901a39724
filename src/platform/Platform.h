#pragma once
// The operating system as the program sees it: one reference per port. The Windows program
// gets the Win32 adapters (win32/Win32Platform.h); tests swap single ports for fakes.

#include "platform/CodePage.h"
#include "platform/Crypto.h"
#include "platform/Dpapi.h"
#include "platform/FileStreams.h"
#include "platform/FileSystem.h"
#include "platform/Locale.h"
#include "platform/ProcessControl.h"
#include "platform/Processes.h"
#include "platform/Prompter.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/ShellFolders.h"
#include "platform/System.h"
#include "platform/VersionResources.h"
#include "platform/Volumes.h"

namespace zn::platform {

struct Platform {
  Registry& registry;
  FileSystem& files;
  FileStreams& streams;  // large files piece by piece
  Volumes& volumes;
  ShellFolders& folders;
  Shell& shell;
  System& system;
  Locale& locale;
  Processes& processes;
  ProcessControl& processControl;
  Prompter& prompter;
  CodePage& codePage;
  Crypto& crypto;
  Dpapi& dpapi;
  VersionResources& versions;
};

// Ports to use instead of a bundle's own; null keeps the bundle's port.
struct PortOverrides {
  Registry* registry = nullptr;
  FileSystem* files = nullptr;
  FileStreams* streams = nullptr;
  Volumes* volumes = nullptr;
  ShellFolders* folders = nullptr;
  Shell* shell = nullptr;
  System* system = nullptr;
  Locale* locale = nullptr;
  Processes* processes = nullptr;
  ProcessControl* processControl = nullptr;
  Prompter* prompter = nullptr;
  CodePage* codePage = nullptr;
  Crypto* crypto = nullptr;
  Dpapi* dpapi = nullptr;
  VersionResources* versions = nullptr;
};

// The bundle with some ports exchanged, e.g. Overridden(platform, {.prompter = &consolePrompter}).
Platform Overridden(const Platform& platform, const PortOverrides& overrides);

}  // namespace zn::platform
