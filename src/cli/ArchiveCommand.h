#pragma once
// zentrova-cli archive create|list|test|extract: the archive engine for scripts.

#include "cli/Cli.h"

namespace zn::cli {

extern const std::u16string_view kArchiveUsage;
int RunArchive(const Args& args, CliContext& context);

}  // namespace zn::cli
