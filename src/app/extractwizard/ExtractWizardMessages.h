/*
 * German texts used only by the extract wizard, for its window, the target folder chooser, the
 * checks before extracting, the progress line and the attaching step. Texts shared with the
 * restore wizard, the backup wizard and the viewer come from their own tables.
 */
#pragma once
// The extract wizard's own texts; those it shares with the restore wizard, the backup wizard and
// the viewer are taken from their tables.

namespace zn::app::extractwizard::messages {

// The window.
inline constexpr char16_t kIntro[] =
    u"Achtung! Diese Funktion stellt keine Daten wieder her, sondern ermöglicht das Einbinden von "
    u"Datendateien in Outlook, um auf alte Daten zugreifen zu können. Bestehende Daten werden dabei nicht "
    u"überschrieben!\r\n \r\nWählen Sie das Backup, aus dem die Datendateien extrahiert werden sollen.";
inline constexpr char16_t kProfileHint[] =
    u"Wählen Sie aus, in welches vorhandene Profil die gewählten Datendateien automatisch eingebunden werden "
    u"sollen. Wenn Sie dies nicht wünschen, dann ignorieren Sie die Profilauswahl.";
// The ampersand marks the accelerator letter in a button caption.
inline constexpr char16_t kNext[] = u"&Weiter >";
inline constexpr char16_t kHelp[] = u"&Hilfe";
inline constexpr char16_t kStop[] = u"Stop";
inline constexpr char16_t kExtract[] = u"Datendateien e&xtrahieren";
// The doubled ampersand shows one literal ampersand in a caption instead of an accelerator.
inline constexpr char16_t kExtractAndAttach[] = u"Datendateien extrahieren && automatisch einbinden";
// The help file page opened through the view's ShowHelp.
inline constexpr char16_t kHelpPage[] = u"extract.html";

// Folder choosers.
inline constexpr char16_t kChooseTarget[] =
    u"Wählen Sie den Ordner oder Laufwerk, in den die PST-Dateien extrahiert werden sollen.";

// Extracting.
inline constexpr char16_t kCloseOutlook[] =
    u"Beenden Sie bitte das Programm \"Microsoft® Outlook!\",\rDamit wird sichergestellt, dass die "
    u"Datendateien auch in das richtige Profil eingefügt werden.";
// Shown when the target field is empty; the flow then puts the focus into that field.
inline constexpr char16_t kTargetEmpty[] = u"Die Angabe des Ordners darf nicht leer sein!";
// Shown when the expanded target equals the local Outlook data folder.
inline constexpr char16_t kActiveOutlookFolder[] =
    u"Damit nicht zufällig die aktiven Daten überschrieben werden, ist ein Ablegen der Datendateien in den "
    u"aktiven Outlookpfad nicht möglich!";
// Asked once for all clashes; yes gives every planned file a free name, and no cancels the
// extraction.
inline constexpr char16_t kNameClash[] =
    u"In dem angegebenen Ordner befinden sich bereits Dateien mit demselben Dateinamen.\r\n\r\nSollen die "
    u"Datendateien unter einem neuen Namen abgelegt werden? Bestehende Dateien werden nicht überschrieben.";
inline constexpr char16_t kExtractFailed[] =
    u"Die Datenbankdateien konnte(n) nicht ordnungsgemäß extrahiert werden!";
// The engine's text for an entry whose name would lead out of the target folder.
inline constexpr char16_t kNameLeavesFolder[] = u"Der Dateiname führt aus dem Zielordner hinaus.";
// Filled with the bare entry name and its compact size for each file the engine starts.
inline constexpr char16_t kFileStatus[] = u"Status: %s (%s)";
inline constexpr char16_t kStopQuestion[] = u"Soll das Entpacken der Daten abgebrochen werden?";
inline constexpr char16_t kAttaching[] = u"Datendateien werden in Outlook eingebunden...";
// Serves both as the last status line and as the closing information message.
inline constexpr char16_t kDone[] = u"Extrahieren der Daten beendet...";

// Attaching.
inline constexpr char16_t kLogonFailed[] =
    u"Es konnte keine Verbindung zu dem Outlook-Profil hergestellt werden. Möglicherweise ist dieses noch "
    u"nicht konfiguriert!.\r\rSie müssen daher die extrahierten Datendateien in Outlook über das Menü DATEI "
    u"- "
    u"ÖFFNEN - OUTLOOK-DATENDATEI von Hand einbinden!";
// Shown once for each file not attached, whether through automation or through the registry.
inline constexpr char16_t kAttachFailed[] =
    u"Das automatische Einbinden der zusätzlichen Datendateien in Outlook ist fehlgeschlagen.\r\rSie müssen "
    u"daher die extrahierten Datendateien in Outlook über das Menü DATEI - ÖFFNEN - OUTLOOK-DATENDATEI von "
    u"Hand einbinden!";

}  // namespace zn::app::extractwizard::messages
