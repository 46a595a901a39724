/*
 * German interface texts for the restore wizard, kept as UTF-16 constants and grouped by the card
 * that shows them. Each %s is filled in order by text::Format, and both \r and \r\n serve as line
 * breaks in the message boxes. The wizard flow and its run only refer to these constants by name,
 * so wording can change here without touching the flow.
 */
#pragma once
// The restore wizard's own texts; those it shares with the backup wizard, the viewer and the
// Outlook control are taken from their tables.

namespace zn::app::restorewizard::messages {

// Cards.
inline constexpr char16_t kFinish[] = u"&Fertig stellen";
// kNextCaption and kNextFirst differ only in a trailing space, so code comparing or assigning
// captions must keep the two apart.
inline constexpr char16_t kNextCaption[] = u"&Weiter >";
inline constexpr char16_t kNextFirst[] = u"&Weiter > ";
inline constexpr char16_t kHelp[] = u"&Hilfe";

// "0 Art der Wiederherstellung".
inline constexpr char16_t kCloseOutlook[] =
    u"Beenden Sie bitte das Programm \"Microsoft® Outlook!\",\rErst dann können die Daten wiederhergestellt "
    u"werden!";

// "1 Auswahl des Backups".
inline constexpr char16_t kNewerProgram[] =
    u"Achtung!\r\n\r\nDie von Ihnen gewählte Sicherungsdatei wurde mit einer aktuelleren Software-Version "
    u"erstellt:\r\n\r\nVersion der zur Sicherung genutzten Software: V%s\r\nVersion der aktuell verwendeten "
    u"Software: V%s\r\n\r\nUm Problemen beim Wiederherstellen der Daten aus dem Weg zu gehen, wird "
    u"empfohlen, "
    u"die aktuelle Version der Software zu installieren und zu verwenden!";
// The single %s takes a program name, not a version number.
inline constexpr char16_t kOldLayoutForImage[] =
    u"Die von Ihnen gewählte Sicherungsdatei ist entweder defekt oder wurde mit einer älteren Version von %s "
    u"erstellt und kann daher nicht für das Wiederherstellen eines 1:1 Abbildes verwendet werden!\r\rWählen "
    u"Sie "
    u"entweder eine andere Sicherungsdatei aus oder verwenden Sie die bisherige Variante zum "
    u"Wiederherstellen "
    u"der Daten.";
// A file dialog filter written as a description, a bar and then the pattern.
inline constexpr char16_t kBackupFilter[] = u"Zentrova Dateien|*.zentrova";

// "2 Auswahl des Profils".
inline constexpr char16_t kNoProfile[] =
    u"Es konnte kein Profil ermittelt werden!\r\rStarten Sie daher Outlook mindestens einmal, um ein "
    u"Standardprofil anlegen zu lassen. Die von Outlook gewünschten Einstellungen brechen Sie ab und "
    u"schließen "
    u"Outlook wieder. Danach können Sie versuchen, das Backup erneut einzuspielen.";
// The %s takes the display name of the profile selected on card 2; ProfileListChange fills it each
// time the selection changes.
inline constexpr char16_t kOverwriteWarning[] =
    u"Beachten Sie bitte, dass bereits bestehende Daten des Profils \"%s\" durch das Einspielen des Backups "
    u"überschrieben werden! \r\rACHTUNG: Es findet keine Zusammenführung gesicherter und bestehender Daten "
    u"statt!\r\rNähere Informationen finden Sie in der FAQ der Programm-Hilfe.";
// This is written into the session as the profile name when Outlook data is skipped, while
// kWithoutOutlookShown is what the summary prints; keep the two separate.
inline constexpr char16_t kWithoutOutlookProfile[] = u"ohneOutlook";
inline constexpr char16_t kWithoutOutlookShown[] = u"ohne Outlook";

// "3 Auswahl der Daten".
inline constexpr char16_t kOlderOutlookHere[] =
    u"Das von Ihnen gewählte Backup stammt von einer %s Version. Sie versuchen diese Version jedoch nach %s "
    u"zu "
    u"übertragen, das Inkompatibilitäten zur Folge haben kann. Es ist daher anzuraten, dass Sie auf diesem "
    u"Rechner die gleiche Outlook Version installieren.\r\rMöchten Sie das Wiederherstellen der Daten "
    u"trotzdem "
    u"fortsetzen?";

// "5 Zusätzliche Daten".
inline constexpr char16_t kCloseWord[] =
    u"Schließen Sie bitte \"Word\"!\rDamit die Schnellbausteine und Formatvorlagen wiederhergestellt werden "
    u"können, muss dieses Programm geschlossen sein.";
inline constexpr char16_t kCloseOneNote[] =
    u"Schließen Sie bitte das Programm \"OneNote\"!\rDamit die Datenbanken wiederhergestellt werden können, "
    u"muss dieses Programm geschlossen sein.";
// This text is appended to BrowserStillOpenText for Edge, so it starts with its own blank lines
// and asks whether the program should end the browser now.
inline constexpr char16_t kEndEdgeNow[] = u"\r\n\r\nSoll die Software den Browser jetzt beenden?";
inline constexpr char16_t kOldEdge[] =
    u"Die im Backup befindlichen Edge (Chromium) Daten, können nicht in dem älteren Edge Browser "
    u"wiederhergestellt werden.\r\n\r\nInstallieren Sie sich daher bitte den aktuellen Microsoft Edge "
    u"(Chromium) Browser!";

// "7 Ende der Auswahl".
inline constexpr char16_t kNothingChosen[] = u"Sie haben keine Auswahl der einzuspielenden Daten getroffen!";
// Format fills the first %s with the chosen backup's list entry and the second with the profile
// display name or kWithoutOutlookShown.
inline constexpr char16_t kSummary[] =
    u"Das Backup \r   %s\rwird in das Profil \r   %s\reingespielt, wobei bereits bestehende Daten "
    u"überschrieben werden.";

// "8 Wiederherstellung" and after.
inline constexpr char16_t kImportNk2[] =
    u"Das Autovervollständigen von E-Mail-Adressen muss importiert werden, um es im aktuellen Outlook nutzen "
    u"zu "
    u"können.\r\n\r\nSoll Outlook mit dem entsprechenden Parameter gestartet werden?";
// This is shown as an information box after every completed run, after the Outlook start options
// have been handled.
inline constexpr char16_t kRestoreDone[] = u"Das Wiederherstellen der Daten ist beendet!";
inline constexpr char16_t kShowPasswords[] =
    u"Möchten Sie die Passwörter der wiederhergestellten Mailkonten angezeigt bekommen?";

// Closing.
inline constexpr char16_t kCloseUnfinished[] =
    u"Das Backup der Daten wurde noch nicht vollständig eingespielt.\r\n\r\nSind Sie sicher, dass Sie den "
    u"Assistenten beenden möchten?";

// Help pages.
inline constexpr char16_t kHelpPage[] = u"restore.html";
// The anchors after # open a section of the same help page, one for profile-image restores and one
// for selective restores.
inline constexpr char16_t kHelpPageImage[] = u"restore.html#outlook11";
inline constexpr char16_t kHelpPageSelective[] = u"restore.html#outfavdatei";

}  // namespace zn::app::restorewizard::messages
