#pragma once
// A password given on the command line, in the ANSI code page as the archives take it. One the
// code page cannot carry whole would lock an archive with another password than the one typed.

#include <optional>
#include <string>

#include "cli/Cli.h"

namespace zn::cli {

// nullopt after telling the user why the password cannot be used.
std::optional<std::string> PasswordArgument(CliContext& context, std::u16string_view password);

}  // namespace zn::cli
