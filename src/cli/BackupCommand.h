#pragma once
// zentrova-cli backup: the unattended backup of a task file, exactly as a scheduled task runs it.

#include "cli/Cli.h"

namespace zn::cli {

inline constexpr std::u16string_view kBackupUsage =
    u"  backup AUFGABENDATEI\r\n"
    u"      Führt die automatisierte Sicherung der Aufgabendatei (.zvt) aus, mit Bericht und Logdatei,\r\n"
    u"      und zeigt Sicherungsdatei, Bericht und Ergebnis. Rückgabe 0 nur bei erfolgreicher Sicherung.\r\n";

int RunBackupCommand(const Args& args, CliContext& context);

}  // namespace zn::cli
