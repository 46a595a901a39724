/*
 * German user texts for the installer and the uninstaller. Several are printf-style templates
 * whose %s slots the caller fills, and line breaks are written inside the text as \r or \r\n.
 */
#pragma once
// The installer's and the uninstaller's German texts.

namespace zn::setup {

// Start of the installer.
inline constexpr char16_t kMsgNotAdministrator[] =
    u"Sie sind nicht als Administrator angemeldet. Es wird empfohlen, die Installation nur auszuführen, wenn "
    u"Sie als "
    u"Administrator oder als Nutzer mit allen Rechten angemeldet sind!";
// Names the script as Setup.in rather than showing the path that was tried.
inline constexpr char16_t kMsgScriptMissing[] =
    u"Datei Setup.in konnte nicht geöffnet werden. Stellen Sie sicher, dass Sie alle Dateien aus der "
    u"ZIP-Datei "
    u"extrahiert haben und dass sich alle Installationsdateien in einem Ordner befinden!";

// The wizard.
inline constexpr char16_t kMsgTargetInvalid[] = u"Der Zielordner ist ungültig!";
// One %s slot, for what is being installed.
inline constexpr char16_t kMsgTargetInSetupFolder[] =
    u"Sie können %s nicht in diesen Ordner installieren, da sich in diesem Ordner die Installationsdateien "
    u"befinden!";
inline constexpr char16_t kMsgProgramGroupMissing[] = u"Sie müssen einen Programmordner angeben!";
// The two sentences are split by a bare \r, while the uninstaller texts use \r\n.
inline constexpr char16_t kMsgCancelQuestion[] =
    u"Damit beenden Sie Setup, ohne das Programm zu installieren.\rMöchten Sie die Installation wirklich "
    u"abbrechen?";

// Install run.
inline constexpr char16_t kMsgCannotMakeProgramFolder[] = u"Kann Programmordner nicht erstellen!";
inline constexpr char16_t kMsgFileNotFound[] =
    u"Konnte Datei %s nicht finden. Wenden Sie sich an den Hersteller der Software.";
// Two %s slots in order, the file and then the destination; \r puts the explanation on its own
// line.
inline constexpr char16_t kMsgCannotCopySelf[] =
    u"Konnte Datei %s nicht nach %s kopieren.\rEntweder existiert die Datei nicht oder Setup konnte auf die "
    u"Datei "
    u"nicht zugreifen.";
// One %s slot, for the application that can then no longer be removed automatically.
inline constexpr char16_t kMsgCannotWriteUninstallInfo[] =
    u"Konnte Deinstallationsinformation nicht erstellen! %s kann damit nicht mehr automatisch von Ihrem "
    u"System "
    u"entfernt werden.";
inline constexpr char16_t kMsgCannotMakeLinks[] = u"Konnte Verknüpfungen nicht erstellen!";

// Progress labels of the install run.
inline constexpr char16_t kLabelCopying[] = u"Kopiere ";
// These three labels stand alone and end in an ellipsis, while the copying label before them ends
// in a space so a file name can follow.
inline constexpr char16_t kLabelLinks[] = u"Erstelle Programmsymbole...";
inline constexpr char16_t kLabelRegistry[] = u"Aktualisiere Windows-Registrierung...";
inline constexpr char16_t kLabelUninstallInfo[] = u"Erstelle Deinstallationsinformationen...";

// Uninstaller.
inline constexpr char16_t kMsgCloseProduct[] =
    u"Stellen Sie sicher, dass Sie \"%s\" auf Ihrem Rechner beendet haben.";
// Two %s slots, both for the application, in a yes/no question about removing the files it
// created.
inline constexpr char16_t kMsgRemoveDataFiles[] =
    u"Möchten Sie auch die von der Anwendung %s erstellten Dateien aus dem Installationsordner entfernen?\r\n"
    u"Es ist nicht empfohlen, die Dateien zu entfernen, wenn Sie eine neuere Version der Anwendung %s "
    u"installieren "
    u"möchten.";
inline constexpr char16_t kMsgStartMenuFolderLeft[] =
    u"Der Startmenü-Eintrag %s konnte nicht entfernt werden.";
// A restart is asked for because the running uninstaller cannot remove its own file before then.
inline constexpr char16_t kMsgRestartQuestion[] =
    u"Damit auch dieses Deinstallationsprogramm vom Computer entfernt werden kann, muss Windows neu "
    u"gestartet "
    u"werden. Soll Windows jetzt neu gestartet werden?";
inline constexpr char16_t kMsgRestartFailed[] =
    u"Windows konnte nicht neu gestartet werden. Starten Sie es daher bitte selbst neu!";
inline constexpr char16_t kMsgUninstallDone[] =
    u"Die Deinstallation der Software wurde erfolgreich durchgeführt.";
// The %s slot follows a \r\n, so the refused lines start on a line of their own.
inline constexpr char16_t kMsgLinesRefused[] =
    u"Diese Einträge der Deinstallationsinformation können nicht von der Installation stammen und wurden "
    u"nicht "
    u"ausgeführt:\r\n%s";
// Uses the same layout, listing folders kept because they hold files the installation did not put
// there.
inline constexpr char16_t kMsgFoldersKept[] =
    u"Diese Ordner enthalten Dateien, die nicht installiert wurden, und bleiben daher erhalten:\r\n%s";

}  // namespace zn::setup
