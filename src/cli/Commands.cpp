#include "cli/Commands.h"

#include "cli/ArchiveCommand.h"
#include "cli/RegCommand.h"

namespace zn::cli {

namespace {

// One row per subcommand; each command lives in a file of its own.
const Command kCommands[] = {
    {u"archive", kArchiveUsage, RunArchive},
    {u"reg", kRegUsage, RunRegCommand},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

}  // namespace zn::cli
