#pragma once
#include <span>

#include "cli/Cli.h"

namespace zn::cli {

// Every subcommand of the program, in the order of the help text.
std::span<const Command> Commands();

}  // namespace zn::cli
