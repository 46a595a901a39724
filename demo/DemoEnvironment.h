#pragma once
// The whole demo environment: checks that the data files made beforehand are there and writes
// every part (DemoParts.h).

#include <string>
#include <vector>

#include "demo/DemoLayout.h"
#include "platform/Platform.h"

namespace zn::demo {

struct DemoOptions {
  std::u16string root;           // the demo's folder, trailing backslash
  std::u16string outlookDouble;  // the built OUTLOOK.EXE stand-in of version 16
  std::u16string password;       // of the backup archive, stored protected in the task file
};

// Returns what could not be written or is missing; empty when the environment is complete.
std::vector<std::u16string> WriteDemoEnvironment(platform::Platform& platform, const DemoOptions& options);

}  // namespace zn::demo
