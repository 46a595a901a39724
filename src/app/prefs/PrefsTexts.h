/*
 * German texts of the preferences dialog: caption, header and help page, the messages of the
 * split-size, second-copy, import and export checks, and the file-dialog filter, extension and
 * button hints. The %s in the import and export messages is filled with the file path through
 * text::Format. The limits named in kSplitTooSmall and kSplitTooLarge are the ones CheckSplitPanel
 * enforces, so changing one needs the other.
 */
#pragma once
// The texts of the preferences dialog.

namespace zn::app::prefs {

inline constexpr char16_t kCaption[] = u"Zentrova : Einstellungen";
inline constexpr char16_t kHeader[] = u"Zentrova - Einstellungen";
inline constexpr char16_t kHelpPage[] = u"prefs.html";

inline constexpr char16_t kNoUnit[] = u"Sie haben vergessen, die Maßeinheit auszuwählen.";
inline constexpr char16_t kNoSplitSize[] =
    u"Sie haben vergessen, die maximale Größe der geteilten Sicherungsdateien anzugeben.";
inline constexpr char16_t kSplitTooSmall[] =
    u"Die Größe der einzelnen Dateien muss mindestens 1 MB betragen!";
inline constexpr char16_t kSplitTooLarge[] =
    u"Die Größe der einzelnen Dateien darf höchstens 1024 GB betragen!";
inline constexpr char16_t kSameDrive[] =
    u"Es macht keinen Sinn, die Zweitkopie der Sicherung auf der gleichen Festplatte abzulegen! Wählen Sie "
    u"einen Ordner auf einem anderen Laufwerk, oder lassen Sie den optionalen Ordner leer.";
inline constexpr char16_t kChooseTempFolder[] =
    u"Wählen Sie den Ordner oder Laufwerk, in dem die Sicherungsdaten temporär zwischengespeichert werden "
    u"sollen.";
inline constexpr char16_t kChooseBackupFolder[] =
    u"Wählen Sie den Ordner oder Laufwerk, in dem das Backup gespeichert werden soll.";
inline constexpr char16_t kNotAPrefsFile[] =
    u"Die Datei \"%s\" enthält keine Einstellungen von Zentrova und wurde nicht importiert.";
inline constexpr char16_t kExportFailed[] =
    u"Die Einstellungen konnten nicht in die Datei \"%s\" exportiert werden.";

// Pairs of description and pattern separated by '|'; the export and the import dialog both use it.
inline constexpr char16_t kPrefsFilter[] = u"Einstellungen (*.prefs)|*.prefs|Alle Dateien (*.*)|*.*";
// PrefsFileName puts this in place of an existing extension.
inline constexpr char16_t kPrefsExtension[] = u".prefs";
inline constexpr char16_t kExportHint[] =
    u"Einstellungen exportieren (ohne Benutzername und Passwort des Proxyservers)";
inline constexpr char16_t kImportHint[] = u"Einstellungen importieren";

}  // namespace zn::app::prefs
