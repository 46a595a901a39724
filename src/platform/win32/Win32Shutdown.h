/*
 * Declares the Win32 class that forces a shutdown or requests a restart.
 */
#pragma once
#include "platform/Shutdown.h"

namespace zn::platform {

class Win32Shutdown : public Shutdown {
 public:
  bool ShutDownForced(std::u16string& error) override;
  bool Restart() override;
};

}  // namespace zn::platform
