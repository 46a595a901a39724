#pragma once
// The Win32 adapters of every port, bundled.

#include "platform/Platform.h"
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Locale.h"
#include "platform/win32/Win32Processes.h"
#include "platform/win32/Win32Prompter.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32ShellFolders.h"
#include "platform/win32/Win32System.h"
#include "platform/win32/Win32Volumes.h"

namespace zn::platform {

struct Win32Adapters {
  Win32Registry registry;
  Win32FileSystem files;
  Win32Volumes volumes;
  Win32ShellFolders folders;
  Win32Shell shell;
  Win32System system;
  Win32Locale locale;
  Win32Processes processes;
  Win32Prompter prompter{u"Zentrova"};
  Win32CodePage codePage;

  Platform Bind() {
    return Platform{registry, files, volumes, folders, shell, system, locale, processes, prompter, codePage};
  }
};

// The adapters of the running program, created on first use.
Platform& Win32Platform();

}  // namespace zn::platform
