#pragma once
// zentrova-cli restore: a backup put back into a profile of this computer, as the restore wizard
// does it, without questions.

#include "cli/Cli.h"

namespace zn::cli {

inline constexpr std::u16string_view kRestoreUsage =
    u"  restore ARCHIV [--password P | --password-file DATEI] [--profile NAME]\r\n"
    u"          [--elements all|SCHLÜSSEL,SCHLÜSSEL...] [--data-folder ORDNER] [--replace]\r\n"
    u"      Spielt die Sicherung in das Profil NAME ein (Standard: das gesicherte Profil; es wird\r\n"
    u"      angelegt, wenn es fehlt; ein vorhandenes nur mit --replace). Elemente sind die Schlüssel\r\n"
    u"      des Statusabschnitts der Sicherung (z. B. Pop3, Signaturen, OptEMail) sowie IE und\r\n"
    u"      OwnFiles. Rückgabe 0 nur, wenn jedes Element wiederhergestellt wurde.\r\n";

int RunRestoreCommand(const Args& args, CliContext& context);

}  // namespace zn::cli
