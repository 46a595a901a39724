#pragma once
// Opening files, programs and addresses through the Windows shell (ShellExecute).

#include <cstdint>
#include <string_view>

namespace zn::platform {

class ShellLauncher {
 public:
  virtual ~ShellLauncher() = default;
  // Runs the verb ("open", "runas") on the file with the parameters; the shell's result, above 32
  // on success. Does not wait.
  virtual intptr_t Launch(std::u16string_view verb, std::u16string_view file, std::u16string_view parameters,
                          int showWindow) = 0;
};

inline bool Launched(intptr_t shellResult) {
  return shellResult > 32;
}

}  // namespace zn::platform
