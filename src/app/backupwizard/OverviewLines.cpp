/*
 * Holds the fixed table of the overview's lines and the headings of their groups. Each entry ties
 * together a group, the status key the run reports under, the element's check box on the element
 * cards, and a German caption. OverviewLines hands the table out as a span in display order.
 * OverviewKey folds the run's "EdgeChrome" key onto the single Edge line, and OverviewGroupCaption
 * gives each group's heading.
 */
#include "app/backupwizard/OverviewLines.h"

#include <array>

namespace zn::app::wizard {
namespace {

using enum OverviewGroup;

// There are 43 entries, grouped: 14 Outlook elements, 10 Outlook options, 10 Office and OneNote, 7
// browsers, then one line each for own files and data files. The order within a group is the order
// on screen. The filter line and the last two lines have an empty check box. OverviewBox::Find
// returns the first entry with a key, so a duplicated status key would never reach its second
// line.
constexpr std::array kLines{
    OverviewEntry{OutlookElements, u"Pop3", u"CBSave9", u"E-Mail-Konten"},
    OverviewEntry{OutlookElements, u"Filter", u"", u"E-Mail Regeln"},
    OverviewEntry{OutlookElements, u"Signaturen", u"CBSave4",
                  u"Signaturen inkl. eingebundener Grafiken und vCards"},
    OverviewEntry{OutlookElements, u"OutlookToday", u"CBSave30", u"Outlook Heute - Startseite"},
    OverviewEntry{OutlookElements, u"OutSymbol", u"CBSave2", u"Outlook Symbolleiste & Navigationsleiste"},
    OverviewEntry{OutlookElements, u"Cats", u"CBSave7", u"Kontakt-Kategorien"},
    OverviewEntry{OutlookElements, u"Printer", u"CBSave8", u"Drucker- und Seiteneinstellungen"},
    OverviewEntry{OutlookElements, u"SRS", u"CBSave11", u"Übermittlungseinstellungen"},
    OverviewEntry{OutlookElements, u"NICK", u"CBSave12",
                  u"Kurznamen für E-Mail-Adressen / Autovervollständigung"},
    OverviewEntry{OutlookElements, u"QuickParts", u"CBSave25", u"Outlook Schnellbausteine"},
    OverviewEntry{OutlookElements, u"VBAotm", u"CBSave15", u"Makros & VBA-Programme"},
    OverviewEntry{OutlookElements, u"RSS", u"CBSave21", u"RSS-Feeds"},
    OverviewEntry{OutlookElements, u"Dicts", u"CBSave29", u"Benutzerwörterbücher"},
    OverviewEntry{OutlookElements, u"Templates", u"CBSave37", u"E-Mail-Vorlagen"},
    OverviewEntry{OutlookOptions, u"ProgPrefs", u"CBSaveOpt1", u"Allgemeine Programmeinstellungen"},
    OverviewEntry{OutlookOptions, u"OptEMail", u"CBSaveOpt2", u"E-Mail-Optionen"},
    OverviewEntry{OutlookOptions, u"OptCalPlaner", u"CBSaveOpt3", u"Kalender- und Planeroptionen"},
    OverviewEntry{OutlookOptions, u"OptTasks", u"CBSaveOpt4", u"Aufgabenoptionen"},
    OverviewEntry{OutlookOptions, u"OptContact", u"CBSaveOpt5", u"Kontaktoptionen"},
    OverviewEntry{OutlookOptions, u"OptJournal", u"CBSaveOpt6", u"Journaloptionen"},
    OverviewEntry{OutlookOptions, u"OptNote", u"CBSaveOpt7", u"Notizenoptionen"},
    OverviewEntry{OutlookOptions, u"OptSearch", u"CBSaveOpt8", u"Suchoptionen"},
    OverviewEntry{OutlookOptions, u"OptSecurity", u"CBSaveOpt9",
                  u"Vertrauensstellungscenter / Sicherheitscenter"},
    OverviewEntry{OutlookOptions, u"OptJunk", u"CBSaveOpt10", u"Junk-E-Mail-Optionen"},
    OverviewEntry{OfficeOneNote, u"Office", u"CBSave19", u"Office Korrekturlisten und Einstellungen"},
    OverviewEntry{OfficeOneNote, u"QuickStyles", u"CBSave26", u"Office Schnellformatvorlagen-Sätze"},
    OverviewEntry{OfficeOneNote, u"Forms", u"CBSave27", u"Benutzerdefinierte Formulare"},
    OverviewEntry{OfficeOneNote, u"IconBars", u"CBSave31", u"Office Schnellzugriffsleisten"},
    OverviewEntry{OfficeOneNote, u"Ribbons", u"CBSave32", u"Office Schnellzugriffsleisten & Menübänder"},
    OverviewEntry{OfficeOneNote, u"OneNote", u"CBSave34", u"OneNote Notizbücher"},
    OverviewEntry{OfficeOneNote, u"WQParts", u"CBSave33", u"Word Schnellbausteine und Formatvorlagen"},
    OverviewEntry{OfficeOneNote, u"WordPrefs", u"CBSave38",
                  u"Word Einstellungen & zuletzt geöffnete Dokumente"},
    OverviewEntry{OfficeOneNote, u"ExcelPrefs", u"CBSave39",
                  u"Excel Einstellungen & zuletzt geöffnete Dokumente"},
    OverviewEntry{OfficeOneNote, u"Jumplists", u"CBSave41", u"Windows Taskleiste: Sprunglisten"},
    OverviewEntry{Browsers, u"IE", u"CBSave6", u"Internet Explorer Favoriten"},
    OverviewEntry{Browsers, u"Edge", u"CBSave35", u"Microsoft Edge Favoriten"},
    OverviewEntry{Browsers, u"Opera", u"CBSave18", u"Opera Lesezeichen, Schnellwahl, Tabs"},
    OverviewEntry{Browsers, u"Vivaldi", u"CBSave36", u"Vivaldi Lesezeichen, Notizen, Top-Sites, Verlauf"},
    OverviewEntry{Browsers, u"Firefox", u"CBSave16", u"Mozilla Firefox Lesezeichen, Logins"},
    OverviewEntry{Browsers, u"Chrome", u"CBSave24", u"Google Chrome Favoriten"},
    OverviewEntry{Browsers, u"Brave", u"CBSave40", u"Brave Lesezeichen, Top-Sites, Verlauf"},
    OverviewEntry{OwnFiles, u"OwnFiles", u"", u"Eigene Dateien und Ordner"},
    OverviewEntry{DataFiles, u"DataFiles", u"",
                  u"Outlook-Datendateien (E-Mails, Kontakte, Kalender, Aufgaben)"},
};

}  // namespace

// The span views the static array, so it stays valid for the whole program. The same holds for the
// references to its entries that each overview line keeps.
std::span<const OverviewEntry> OverviewLines() {
  return kLines;
}

std::u16string_view OverviewGroupCaption(OverviewGroup group) {
  switch (group) {
    case OutlookElements:
      return u"Outlook Elemente";
    case OutlookOptions:
      return u"Outlook Optionen";
    case OfficeOneNote:
      return u"Office + OneNote";
    case Browsers:
      return u"Browser-Daten";
    case OwnFiles:
      return u"Eigene Dateien";
    case DataFiles:
      // DataFiles breaks out to the return below, so it gets "Outlook-Datendateien", and so does
      // any value outside the enum.
      break;
  }
  return u"Outlook-Datendateien";
}

std::u16string_view OverviewKey(std::u16string_view statusKey) {
  // Only this one key is folded. Every other key comes back unchanged, as a view of the caller's
  // text, which must therefore outlive the result.
  return statusKey == u"EdgeChrome" ? u"Edge" : statusKey;
}

}  // namespace zn::app::wizard
