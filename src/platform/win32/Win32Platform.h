/*
 * Win32Adapters owns one object of each Win32 adapter, and Bind builds a Platform from those
 * members. Win32Platform keeps both as function statics, so they are created together on first use
 * and kept for the rest of the program.
 */
#pragma once
// The Win32 adapters of every port, bundled.

#include "platform/Platform.h"
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32Crypto.h"
#include "platform/win32/Win32Dpapi.h"
#include "platform/win32/Win32FileStreams.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Locale.h"
#include "platform/win32/Win32ProcessControl.h"
#include "platform/win32/Win32Processes.h"
#include "platform/win32/Win32Prompter.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32ShellFolders.h"
#include "platform/win32/Win32System.h"
#include "platform/win32/Win32VersionResources.h"
#include "platform/win32/Win32Volumes.h"

namespace zn::platform {

struct Win32Adapters {
  Win32Registry registry;
  Win32FileSystem files;
  Win32FileStreams streams;
  Win32Volumes volumes;
  Win32ShellFolders folders;
  Win32Shell shell;
  Win32System system;
  Win32Locale locale;
  Win32Processes processes;
  Win32ProcessControl processControl;
  // The prompter is the only adapter given a constructor argument.
  Win32Prompter prompter{u"Zentrova"};
  Win32CodePage codePage;
  Win32Crypto crypto;
  Win32Dpapi dpapi;
  Win32VersionResources versions;

  // The argument order alone pairs each adapter with its place in Platform, so a reordered member
  // list here must still keep this order.
  Platform Bind() {
    return Platform{registry,  files,          streams,  volumes,  folders, shell, system,  locale,
                    processes, processControl, prompter, codePage, crypto,  dpapi, versions};
  }
};

// The adapters of the running program, created on first use.
Platform& Win32Platform();

}  // namespace zn::platform
