/*
 * Declares the Win32 class behind ShellLauncher::Launch, which hands a verb, file and parameters
 * to the shell.
 */
#pragma once
#include "platform/ShellLauncher.h"

namespace zn::platform {

class Win32ShellLauncher : public ShellLauncher {
 public:
  intptr_t Launch(std::u16string_view verb, std::u16string_view file, std::u16string_view parameters,
                  int showWindow) override;
};

}  // namespace zn::platform
