/*
 * Declares the Win32 process launcher behind Processes::Run.
 */
#pragma once
#include "platform/Processes.h"

namespace zn::platform {

class Win32Processes : public Processes {
 public:
  int Run(const std::u16string& commandLine, int showWindow, bool wait, uint32_t* processId) override;
};

}  // namespace zn::platform
