/*
 * Keeps the user-facing German texts as UTF-16 constants grouped by topic, together with Filled,
 * which fills the %s placeholder of a pattern. kStoreEdition, kAboutToCloseOutlook,
 * kStoppingSyncProgram and kSyncProgramWillNotEnd carry one %s each. The other texts have none.
 * Line breaks use CR LF pairs.
 */
#pragma once
// The German texts of the Outlook environment, each kept once. "%s" marks where the product name
// or a program name goes.

#include <string>
#include <string_view>

namespace zn::outlook::messages {

// The pattern with its "%s" replaced by value.
inline std::u16string Filled(std::u16string_view pattern, std::u16string_view value) {
  std::u16string text(pattern);
  // Only the first %s is replaced, and a pattern without one comes back unchanged.
  size_t at = text.find(u"%s");
  if (at != std::u16string::npos) text.replace(at, 2, value);
  return text;
}

// Version choice and the Office edition from the Windows Store.
inline constexpr char16_t kChooseVersionCaption[] = u"Auswahl der Outlook Version";
// Adjacent literals form one string, so the blank at the end of each piece is what separates the
// words.
inline constexpr char16_t kChooseVersionText[] =
    u"Auf diesem Rechner wurden zwei Outlook-Installationen gefunden! Wählen Sie aus, welche Version Sie "
    u"aktuell sichern bzw. wiederherstellen wollen!";
inline constexpr char16_t kRememberChoice[] = u"Auswahl merken";
// The %s takes the product name, and the text ends in a yes/no question.
inline constexpr char16_t kStoreEdition[] =  // 64511
    u"Achtung! Sie verwenden die Office Version aus dem Windows Store!\r\n"
    u"Diese Version der Software wird nicht von %s unterstützt. Sie müssen sich daher die "
    u"Installationsversion "
    u"von Office besorgen.\r\n\r\n"
    u"Möchten Sie zu diesem Thema nähere Informationen erhalten?";

// Display names of data files without one of their own.
inline constexpr char16_t kOfflineFiles[] = u"Offline Dateien";  // 64978
inline constexpr char16_t kArchiveFolder[] = u"Archiv-Ordner";   // 64977

// Closing Outlook and the synchronisation programs.
inline constexpr char16_t kLiveCopyCaption[] = u"Live Volume Courier Service";  // 64861
// Contains no %s, so Filled would return it unchanged.
inline constexpr char16_t kOfferLiveCopy[] =                                    // 64860
    u"Auf diesem Rechner wurde der Live Volume Courier Service gefunden, mit dem ein Sichern von "
    u"Outlook-Daten "
    u"im laufenden Betrieb möglich ist, so dass ein Schließen von Outlook nicht mehr notwendig wäre.\r\n\r\n"
    u"Sollen die entsprechenden Einstellungen vorgenommen werden, sodass zukünftig eine Sicherung im "
    u"laufenden "
    u"Betrieb möglich ist?";
inline constexpr char16_t kCloseOutlook[] =  // 64972
    u"Beenden Sie bitte das Programm \"Microsoft® Outlook!\",\r\n"
    u"Erst dann können die aktuellen Daten gesichert werden!";
// The %s opens the text, so the filled value becomes its first word.
inline constexpr char16_t kAboutToCloseOutlook[] =  // 64539
    u"%s möchte für die automatisierte Sicherung Outlook beenden.\r\n\r\n"
    u"Sollten Sie gerade Elemente in Outlook bearbeiten, dann speichern Sie diese und klicken Sie dann auf "
    u"OK, "
    u"um die Sicherung zu starten.";
// The CR LF breaks split the text into three short lines.
inline constexpr char16_t kWaitingForOutlook[] =  // 64765
    u"Die Software wartet darauf,\r\ndass sich das Programm Outlook\r\nkomplett geschlossen hat...";
inline constexpr char16_t kOutlookWillNotClose[] =  // 64975
    u"Nach mehrmaligen Fehlversuchen muss festgestellt werden, dass sich MS Outlook nicht automatisch "
    u"schließen lässt.";
// Filled places the program name on its own line between two CR LF breaks.
inline constexpr char16_t kStoppingSyncProgram[] =  // 64766
    u"Bitte warten...\r\nDas Synchronisationsprogramm\r\n%s\r\nwird beendet...";
// The %s takes the name of the program whose service failed to end.
inline constexpr char16_t kSyncProgramWillNotEnd[] =  // 64767
    u"Der Service von %s ließ sich nicht beenden. Es muss daher davon ausgegangen werden, dass die "
    u"Datensicherung fehlschlagen wird, wenn Sie das Programm nicht von Hand beenden.";

}  // namespace zn::outlook::messages
