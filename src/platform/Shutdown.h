#pragma once
// Ending the Windows session.

#include <string>

namespace zn::platform {

class Shutdown {
 public:
  virtual ~Shutdown() = default;
  // Shuts Windows down, forced (open programs are not asked). On failure the system's message.
  virtual bool ShutDownForced(std::u16string& error) = 0;
};

}  // namespace zn::platform
