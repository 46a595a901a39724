/*
 * Declares the Win32 lookup of ShellFolder paths.
 */
#pragma once
#include "platform/ShellFolders.h"

namespace zn::platform {

class Win32ShellFolders : public ShellFolders {
 public:
  std::u16string Path(ShellFolder folder) override;
};

}  // namespace zn::platform
