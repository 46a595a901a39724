#pragma once
// zentrova-cli info: the metadata a backup carries in its archive comment, decoded.

#include "cli/Cli.h"

namespace zn::cli {

inline constexpr std::u16string_view kInfoUsage =
    u"  info ARCHIV\r\n"
    u"      Zeigt die Sicherungsinformationen (Archivkommentar) einer Sicherungsdatei.\r\n";

int RunInfoCommand(const Args& args, CliContext& context);

}  // namespace zn::cli
