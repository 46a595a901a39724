#pragma once
// Records what the program asked the shell to open, and answers with a set result.

#include <string>
#include <vector>

#include "platform/ShellLauncher.h"

namespace zn::test {

struct ShellLaunch {
  std::u16string verb, file, parameters;
  int showWindow = 0;
  bool operator==(const ShellLaunch&) const = default;
};

class FakeShellLauncher : public platform::ShellLauncher {
 public:
  std::vector<ShellLaunch> launches;
  intptr_t result = 42;  // above 32: success

  intptr_t Launch(std::u16string_view verb, std::u16string_view file, std::u16string_view parameters,
                  int showWindow) override {
    launches.push_back({std::u16string(verb), std::u16string(file), std::u16string(parameters), showWindow});
    return result;
  }
};

}  // namespace zn::test
