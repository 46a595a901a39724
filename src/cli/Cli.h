#pragma once
// zentrova-cli: the engine's operations for scripts, administrators and black-box checks.

#include <string>
#include <vector>

#include "platform/Console.h"
#include "platform/Platform.h"

namespace zn::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

using Args = std::vector<std::u16string>;

struct CliContext {
  platform::Platform& platform;
  platform::Console& console;
};

// A subcommand: its name, the usage lines it adds to the help text, and its entry. Arguments
// come without the program name and without the subcommand's own name.
struct Command {
  std::u16string_view name;
  std::u16string_view usage;
  int (*run)(const Args& args, CliContext& context);
};

// Dispatches the command line (without the program name) to a subcommand.
int RunCli(const Args& args, CliContext& context);
// The German help text with every subcommand's usage lines.
std::u16string UsageText();

}  // namespace zn::cli
