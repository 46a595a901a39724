#pragma once
// zentrova-cli profiles: the installed Outlook versions, the one in use, and the mail profiles with
// their data files.

#include "cli/Cli.h"

namespace zn::cli {

inline constexpr std::u16string_view kProfilesUsage =
    u"  profiles\r\n"
    u"      Zeigt die installierten Outlook-Versionen, die verwendete Version und die Profile mit\r\n"
    u"      ihren Datendateien und deren Größe.\r\n";

int RunProfilesCommand(const Args& args, CliContext& context);

}  // namespace zn::cli
