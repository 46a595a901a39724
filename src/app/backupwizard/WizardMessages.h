/*
 * Holds the German texts of the backup wizard as UTF-16 constants, grouped by the card or moment
 * that shows them. Texts with %s go through text::Format with their values in order. For example,
 * kSelectionSummary takes the shown profile first and the backup folder second. Constants ending
 * in Key are not shown to the user; they name a hint passed to Hint.
 */
#pragma once
// The German texts of the backup wizard, each kept once. "%s" marks where a value goes.

namespace zn::app::wizard::messages {

// Buttons.
inline constexpr char16_t kBack[] = u"< &Zurück";
// In these captions "&" marks the following letter as the keyboard accelerator.
inline constexpr char16_t kNext[] = u"&Weiter >";
inline constexpr char16_t kFinish[] = u"&Fertig stellen";
// Stop replaces the Next caption with kReport and the Cancel caption with kEnd.
inline constexpr char16_t kReport[] = u"&Report";
inline constexpr char16_t kCancel[] = u"&Abbrechen";
inline constexpr char16_t kEnd[] = u"&Beenden";
inline constexpr char16_t kClose[] = u"&Schließen";
inline constexpr char16_t kPrint[] = u"&Drucken";
inline constexpr char16_t kPrintHint[] = u"Sicherungsreport ausdrucken";

// Opening without Outlook.
// Follows outlook::kNoOutlookFound.
inline constexpr char16_t kOnlyAdditionalContent[] =
    u"\r\n\r\nEs können daher nur die zusätzlichen Inhalte, wie Office Einstellungen, Browser Daten und "
    u"Eigene Dateien gesichert werden!";
// This caption and kBrowserOnlyText cover a start without any Outlook installation.
inline constexpr char16_t kBrowserOnlyCaption[] = u"&Browser-Daten und Eigene Dateien sichern";
inline constexpr char16_t kBrowserOnlyText[] =
    u"Keine Outlook Installation gefunden. Es können daher nur die Browser Daten und Eigene Dateien "
    u"gesichert "
    u"werden.";
// The profile record of a backup without Outlook.
inline constexpr char16_t kNoOutlookProfile[] = u"ohneOutlook";

// "01 Profil wählen".
inline constexpr char16_t kFolderEmpty[] = u"Die Angabe des Ordners darf nicht leer sein!";
// Shown when CheckArchivePassword reports NotInCodePage, with the focus on the password field.
inline constexpr char16_t kPasswordNotInCodePage[] =
    u"Für das Passwort können Sie keine speziellen Unicodezeichen verwenden! Wählen Sie daher ein anderes "
    u"Passwort.";
// Shown for RepetitionDiffers, with the focus on the repetition field.
inline constexpr char16_t kPasswordRepetition[] = u"Die Wiederholung des Passworts stimmt nicht überein!";
// The title of the folder dialog opened by BtnChangeFolderClick.
inline constexpr char16_t kBackupFolderTitle[] =
    u"Wählen Sie den Ordner, in dem die Sicherung abgelegt wird.";

// "02 Datendateien".
inline constexpr char16_t kImapQuestion[] =
    u"Achtung, wichtiger Hinweis!\r\n\r\nSie verwenden ein IMAP-Konto als Standard-Übermittlungsort, in dem "
    u"alle lokalen Einstellungen abgelegt werden.\r\nSeit Outlook 2013 kann dies beim Übertragen von Daten "
    u"zum "
    u"Verlust des Kalenders, der Kontakte, Aufgaben und Notizen führen!\r\n\r\nMöchten Sie die Anleitung "
    u"aufrufen, mit der Sie mit wenigen Handgriffen das Problem verhindern können?";
// %s receives the profile name. The question is asked when that name contains '['.
inline constexpr char16_t kProfileNameQuestion[] =
    u"Der Profilname beinhaltet mindestens ein Sonderzeichen, wie ä,ö,ü,ß. Diese Sonderzeichen werden über "
    u"ein nicht vollständig entschlüsseltes System von Microsoft umgewandelt.  In diesem Fall: %s\r\rEs kann "
    u"daher nicht vollständig sichergestellt werden, dass alle Daten dieses Profils ordnungsgemäß gesichert "
    u"werden können.\r\rEs empfiehlt sich daher, den Profilnamen in Outlook zu ändern (Dauer ca. 2 min.). "
    u"Möchten Sie die dafür notwendige Anleitung aufrufen?";
// %s receives only the file name of the data file. The hint is given only for Outlook versions
// above 10.
inline constexpr char16_t kAnsiPstHint[] =
    u"Die rot hervorgehobene Datendatei \"%s\" ist noch im alten Outlook-Format und hat jetzt die Größe von "
    u"1,5GB überschritten.\r\n\r\nÜberschreitet sie die Größe von 2GB, kann diese Datendatei nicht mehr "
    u"verwendet werden. Sie sollten daher das Format dieser Datendatei auf Unicode umstellen!";
// The key under which the ANSI hint is passed to Hint. It is not shown.
inline constexpr char16_t kAnsiPstHintKey[] = u"again_ansiPSTcheck";

// "05 Office + Browser".
inline constexpr char16_t kCloseWord[] =
    u"Schließen Sie bitte \"Word\"!\rDamit die Schnellbausteine und Formatvorlagen gesichert werden können, "
    u"muss dieses Programm geschlossen sein.";
inline constexpr char16_t kCloseOneNote[] =
    u"Schließen Sie bitte das Programm \"OneNote\"!\rDamit die Datenbanken gesichert werden können, muss "
    u"dieses Programm geschlossen sein.";
// %s receives the product name. The yes/no answer becomes closeEdge_.
inline constexpr char16_t kEdgeInAutomation[] =
    u"Da der Browser \"Microsoft Edge\" standardmäßig immer mit Windows gestartet wird, muss dieser durch %s "
    u"automatisch beendet werden. Ansonsten erfolgt keine Sicherung!\r\n\r\nSoll der Edge Browser bei der "
    u"automatisierten Sicherung automatisch beendet werden?";
// Yes ends the Edge process, but the card is still kept, so Next must be pressed again.
inline constexpr char16_t kCloseEdge[] =
    u"Schließen Sie bitte den Browser \"Microsoft Edge\"\"!\rDamit die Daten gesichert werden können, muss "
    u"dieses Programm geschlossen sein."
    u"\r\n\r\nSoll die Software den Browser jetzt beenden?";

// "06 Eigene Dateien".
inline constexpr char16_t kOwnFilesWait[] = u"Bitte warten, die zu sichernden Dateien werden ermittelt...";

// "07 Ende der Auswahl".
inline constexpr char16_t kNoSelection[] = u"Sie haben keine Auswahl der zu sichernden Daten getroffen!";
// Two values are filled in: the shown profile, then the backup folder.
inline constexpr char16_t kSelectionSummary[] =
    u"Die Sicherung des Outlook-Profils\r\n\r\n%s\r\n\r\nwird durchgeführt und im Ordner "
    u"\r\n\r\n%s\r\n\r\nabgelegt.";
// The heading of the automation panel that replaces Next on the automat card.
inline constexpr char16_t kAutomationPanel[] = u"Einstellungen für zeitgesteuerte Backups speichern";

// "08 Backup" and "09 Report".
inline constexpr char16_t kRunBusy[] =
    u"Die Sicherung der Daten ist noch nicht vollständig!\r\n\r\nSoll der Vorgang abgebrochen werden?";

// Closing.
inline constexpr char16_t kAutomationNotSaved[] =
    u"Die Einstellungen zum automatisierten Sichern der Daten wurden noch nicht gespeichert.\r\n\r\nSind Sie "
    u"sicher, dass Sie den Assistenten beenden möchten?";
// One of the closing questions, asking whether to close the window although no scheduler entry was
// created.
inline constexpr char16_t kSchedulerEntryMissing[] =
    u"Sie haben noch nicht den Eintrag im Aufgabenplaner angelegt!\r\n\r\nSoll das Fenster wirklich "
    u"geschlossen werden?";
// A closing question for a selection that is not yet complete.
inline constexpr char16_t kSelectionNotFinished[] =
    u"Die Sicherung der Daten wurde noch nicht vollständig angelegt.\r\n\r\nSind Sie sicher, dass Sie den "
    u"Assistenten beenden möchten?";

}  // namespace zn::app::wizard::messages
