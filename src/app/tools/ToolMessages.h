/*
 * Keeps every message of the maintenance tools as an inline constexpr UTF-16 array, so one
 * definition is shared by all files that include it. The texts are grouped by tool: general change
 * results, Outlook reset, address-book view, default folder and mail accounts. Texts with %s are
 * templates that need their value filled in before they are shown.
 */
#pragma once
// The German texts of the Outlook maintenance tools, each kept once.

namespace zn::app::tools::messages {

// Every tool that changes Outlook's settings refuses while Outlook runs.
inline constexpr char16_t kCloseOutlookFirst[] =
    u"Beenden Sie bitte das Programm \"Microsoft® Outlook\",\r\nErst dann können die Einstellungen "
    u"durchgeführt werden!";
// The success and failure notes of a settings change.
inline constexpr char16_t kChangeDone[] = u"Änderung wurde erfolgreich durchgeführt!";
inline constexpr char16_t kChangeFailed[] = u"Die Änderung konnte nicht in der Registry gespeichert werden!";

// Outlook reset.
inline constexpr char16_t kResetQuestion[] =
    u"Sind Sie sicher, dass Sie die gewählten Daten löschen möchten? Alle aktuellen Outlook Daten gehen "
    u"hierbei verloren!\r\rBestätigen Sie das Löschen der Daten mit einem Klick auf JA.";
inline constexpr char16_t kResetDone[] = u"Die gewählten Daten wurden gelöscht!";
// %s takes the path of the file that could not be deleted.
inline constexpr char16_t kStaleExportFile[] =
    u"Die vorhandene Datei \"%s\" konnte nicht gelöscht werden. Das Zurücksetzen wurde abgebrochen.";
// %s takes the list of registry keys that were kept.
inline constexpr char16_t kKeysKept[] =
    u"Die folgenden Registry-Einträge konnten nicht vollständig gesichert werden und wurden deshalb nicht "
    u"gelöscht:\r\n\r\n%s\r\nDie übrigen gewählten Daten wurden gelöscht.";
// %s takes the file in which the profiles were saved.
inline constexpr char16_t kProfilesNotReimported[] =
    u"Die Outlook-Profile konnten nicht wieder eingelesen werden. Sie sind in der Datei \"%s\" gesichert.";

// Address-book view.
inline constexpr char16_t kAddressBookQuestion[] =
    u"Sind Sie sicher, dass Sie die entsprechenden Registryeinträge löschen möchten? Sie sollten dies nur "
    u"tun, wenn bei Ihnen das genannte Problem tatsächlich auftritt!\r\rBestätigen Sie die Aktion mit einem "
    u"Klick auf JA.";
// The three outcomes of the address-book repair: repaired, nothing to remove, and backup
// incomplete so nothing was changed.
inline constexpr char16_t kAddressBookRepaired[] =
    u"Die Registryeinträge des gewählten Outlook Profils wurden korrigiert!";
inline constexpr char16_t kAddressBookNothing[] =
    u"In dem Outlook Profil wurden keine fehlerhaften Registryeinträge gefunden bzw. konnten nicht gelöscht "
    u"werden!";
inline constexpr char16_t kAddressBookNotSaved[] =
    u"Das Outlook Profil konnte nicht vollständig gesichert werden. Die Registryeinträge wurden daher nicht "
    u"geändert.";

// Default data-file folder.
inline constexpr char16_t kDriveOnly[] =
    u"Bitte geben Sie nicht nur das Laufwerk, sondern auch ein Unterverzeichnis an!";

// Mail accounts.
inline constexpr char16_t kOldOutlookPasswords[] =
    u"In der aktuellen Version der Software können die Passwörter der Mailkonten aus\r\nOutlook 2000 und "
    u"Outlook XP leider noch nicht entschlüsselt werden!";
// A yes/no question; the texts that follow ask for the personal password that guards the
// account-password display.
inline constexpr char16_t kProtectQuestion[] =
    u"Diese Funktion zeigt unter anderem auch die Passwörter Ihrer Mailkonten an.\r\nJeder, der Zugriff auf "
    u"diesen Rechner hat, kann diese Passwörter auslesen!\r\n\r\nMöchten Sie die Anzeige vor Unbefugten "
    u"zusätzlich mit einem persönlichen Passwort schützen?";
// The caption of the personal password prompt.
inline constexpr char16_t kPasswordCaption[] = u"Passwort eingeben";
inline constexpr char16_t kNewPersonalPassword[] =
    u"Geben Sie ein persönliches Passwort an, um die Anzeige der Mailkonto-Passwörter zu schützen.";
inline constexpr char16_t kEnterPersonalPassword[] =
    u"Geben Sie Ihr persönliches Passwort an, um auch die Mailkonto-Passwörter anzuzeigen.";
// Shown when the entered personal password does not match.
inline constexpr char16_t kWrongPersonalPassword[] = u"Das angegebene Passwort ist nicht korrekt!";
// Shown in place of a mail-account password that is not revealed.
inline constexpr char16_t kHiddenPassword[] = u"########";

}  // namespace zn::app::tools::messages
