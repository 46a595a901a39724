/*
 * Declares the German usage text and the entry point of the reg subcommand.
 */
#pragma once
// zentrova-cli reg: registry subtrees as REGEDIT4 files.

#include "cli/Cli.h"

namespace zn::cli {

// A plain export is described as REGEDIT4 and --unicode as UTF-16 Version 5.00. Import accepts
// either form.
inline constexpr std::u16string_view kRegUsage =
    u"  reg export [--unicode] SCHLÜSSEL DATEI\r\n"
    u"      Exportiert den Schlüssel mit allen Werten und Unterschlüsseln als REGEDIT4-Datei,\r\n"
    u"      z. B. reg export HKEY_CURRENT_USER\\Software\\Firma firma.reg\r\n"
    u"      --unicode: im Format \"Windows Registry Editor Version 5.00\" (UTF-16), das jedes\r\n"
    u"      Zeichen aufnimmt\r\n"
    u"  reg import DATEI\r\n"
    u"      Schreibt alle Schlüssel und Werte einer Registrierungsdatei (REGEDIT4 oder\r\n"
    u"      Version 5.00) in die Registrierung.\r\n";

int RunRegCommand(const Args& args, CliContext& context);

}  // namespace zn::cli
