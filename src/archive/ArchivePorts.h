#pragma once
// The operating-system services the archive engine uses.

#include "platform/Crypto.h"
#include "platform/FileStreams.h"
#include "platform/FileSystem.h"
#include "platform/Locale.h"
#include "platform/Platform.h"

namespace zn::archive {

struct ArchivePorts {
  platform::FileSystem& files;
  platform::FileStreams& streams;
  platform::Crypto& crypto;
  platform::Locale& locale;  // local time for the DOS time stamps

  // The engine's share of the program's ports.
  static ArchivePorts Of(platform::Platform& platform) {
    return {platform.files, platform.streams, platform.crypto, platform.locale};
  }
};

}  // namespace zn::archive
