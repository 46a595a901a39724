#include "cli/Commands.h"

#include "cli/AccountsCommand.h"
#include "cli/ArchiveCommand.h"
#include "cli/BackupCommand.h"
#include "cli/InfoCommand.h"
#include "cli/ProfilesCommand.h"
#include "cli/RegCommand.h"
#include "cli/RestoreCommand.h"

namespace zn::cli {

namespace {

// One row per subcommand; each command lives in a file of its own.
const Command kCommands[] = {
    {u"archive", kArchiveUsage, RunArchive},
    {u"reg", kRegUsage, RunRegCommand},
    {u"backup", kBackupUsage, RunBackupCommand},
    {u"restore", kRestoreUsage, RunRestoreCommand},
    {u"info", kInfoUsage, RunInfoCommand},
    {u"profiles", kProfilesUsage, RunProfilesCommand},
    {u"accounts", kAccountsUsage, RunAccountsCommand},
};

}  // namespace

std::span<const Command> Commands() {
  return kCommands;
}

}  // namespace zn::cli
