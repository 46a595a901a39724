#pragma once
// zentrova-cli accounts PROFILE: the mail accounts of a profile, passwords shown only by their
// first four characters.

#include "cli/Cli.h"

namespace zn::cli {

inline constexpr std::u16string_view kAccountsUsage =
    u"  accounts PROFIL\r\n"
    u"      Zeigt die E-Mail-Konten des Outlook-Profils mit Server, Port und Benutzer; von den\r\n"
    u"      Passwörtern nur die ersten vier Zeichen.\r\n";

int RunAccountsCommand(const Args& args, CliContext& context);

}  // namespace zn::cli
