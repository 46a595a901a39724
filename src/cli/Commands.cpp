#include "cli/Commands.h"

#include "cli/ArchiveCommand.h"
#include "cli/InfoCommand.h"
#include "cli/RegCommand.h"
#include "cli/AccountsCommand.h"
#include "cli/ProfilesCommand.h"

namespace zn::cli {

namespace {

// One row per subcommand; each command lives in a file of its own.
const Command kCommands[] = {
    {u"archive", kArchiveUsage, RunArchive},
    {u"reg", kRegUsage, RunRegCommand},
    {u"profiles", kProfilesUsage, RunProfilesCommand},
    {u"accounts", kAccountsUsage, RunAccountsCommand},
    {u"info", kInfoUsage, RunInfoCommand},
};

}  // namespace

std::span<const Command> Commands() {
  return kCommands;
}

}  // namespace zn::cli
