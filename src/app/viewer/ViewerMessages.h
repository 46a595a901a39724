#pragma once
// The backup viewer's texts.

namespace zn::app::viewer {

inline constexpr char16_t kViewerTitle[] = u"Backup anschauen";
inline constexpr char16_t kFolderMissing[] = u"Ordner existiert nicht!";
inline constexpr char16_t kNoBackupFound[] = u"Keine Sicherungsdatei gefunden!";
inline constexpr char16_t kChooseFolder[] =
    u"Wählen Sie den Ordner oder Laufwerk, in dem sich die Sicherungsdateien befinden.";
inline constexpr char16_t kPasswordYes[] = u"ja";
inline constexpr char16_t kPasswordNo[] = u"nein";
inline constexpr char16_t kVolumeCount[] = u"[%s Dateien]";
inline constexpr char16_t kLayoutDefect[] =
    u"FEHLER!\r\nDie gewählte Sicherungsdatei weist einen Defekt auf. Die zur Wiederherstellung benötigten "
    u"Informationen können nicht ausgelesen werden!\r\n\r\nWählen Sie bitte eine andere Sicherungsdatei!";
inline constexpr char16_t kArchiveDefect[] =
    u"Die Sicherungsdatei ist fehlerhaft! Die Backupinformationen konnten nicht ausgelesen werden...";
inline constexpr char16_t kNoLogText[] = u"  Keine Logdatei der Sicherung gefunden...";
inline constexpr char16_t kPleaseWait[] = u"Bitte warten...";
inline constexpr char16_t kTesting[] = u"Teste: %s/%s";
inline constexpr char16_t kAllSound[] = u"Alles in Ordnung. Die Sicherungsdatei ist fehlerfrei!";
// A test of an encrypted backup without its password: after why, the archive engine's text of a
// wrong password or this one for a cancelled prompt.
inline constexpr char16_t kNotTested[] = u"Die Sicherungsdatei wurde nicht auf Fehlerfreiheit überprüft!";
inline constexpr char16_t kNoPasswordGiven[] = u"Es wurde kein Passwort angegeben.";
inline constexpr char16_t kConfirmDelete[] =
    u"Hiermit löschen Sie unwiderruflich das Backup !\rStellen Sie sicher, dass mindestens ein Backup eines "
    u"Profils vorhanden ist.\r\rMöchten Sie die Sicherungsdatei wirklich löschen?";

// The captions of the Edge and Opera lines before a backup says which browser it saved.
inline constexpr char16_t kEdgeClassic[] = u"Microsoft Edge Favoriten";
inline constexpr char16_t kOperaDesign[] = u"Opera Lesezeichen, Notizen, Einstellungen, ...";

}  // namespace zn::app::viewer
