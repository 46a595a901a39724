#pragma once
// Ending the Windows session.

#include <string>

namespace zn::platform {

class Shutdown {
 public:
  virtual ~Shutdown() = default;
  // Shuts Windows down, forced (open programs are not asked). On failure the system's message.
  virtual bool ShutDownForced(std::u16string& error) = 0;
  // Asks Windows to restart, with the shutdown privilege enabled for the request only.
  virtual bool Restart() = 0;
};

}  // namespace zn::platform
