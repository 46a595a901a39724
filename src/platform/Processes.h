#pragma once
// Starting programs.

#include <cstdint>
#include <string>

namespace zn::platform {

inline constexpr int kSwHide = 0, kSwShowNormal = 1, kSwShowMinimized = 2;

class Processes {
 public:
  virtual ~Processes() = default;
  // Starts the command line (new console, normal priority). With wait: waits without limit and
  // returns the exit code; otherwise returns 0 and sets processId. -1 when it cannot start.
  virtual int Run(const std::u16string& commandLine, int showWindow, bool wait, uint32_t* processId) = 0;
};

}  // namespace zn::platform
