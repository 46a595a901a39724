/*
 * Holds the fixed list of lines the wizard overview can show, each with its group, status key,
 * check-box name and caption. OverviewLines hands out that table itself, OverviewGroupCaption
 * gives a group's heading, and OverviewKey turns a status key into the key the table uses, so
 * callers can look up a status in the list.
 */
#include "app/wizard/OverviewLines.h"

#include <array>

namespace zn::app::wizard {
namespace {

using enum OverviewGroup;

// Holds 43 lines in six blocks, one per group, in the order written; within a block the order does
// not follow the check-box numbers (CBSave34 comes before CBSave33). Filter, OwnFiles and
// DataFiles have an empty check-box name. Keys are unique, so a lookup by key finds at most one
// line.
constexpr std::array kLines{
    OverviewLine{OutlookElements, u"Pop3", u"CBSave9", u"E-Mail-Konten"},
    OverviewLine{OutlookElements, u"Filter", u"", u"E-Mail Regeln"},
    OverviewLine{OutlookElements, u"Signaturen", u"CBSave4",
                 u"Signaturen inkl. eingebundener Grafiken und vCards"},
    OverviewLine{OutlookElements, u"OutlookToday", u"CBSave30", u"Outlook Heute - Startseite"},
    OverviewLine{OutlookElements, u"OutSymbol", u"CBSave2", u"Outlook Symbolleiste & Navigationsleiste"},
    OverviewLine{OutlookElements, u"Cats", u"CBSave7", u"Kontakt-Kategorien"},
    OverviewLine{OutlookElements, u"Printer", u"CBSave8", u"Drucker- und Seiteneinstellungen"},
    OverviewLine{OutlookElements, u"SRS", u"CBSave11", u"Übermittlungseinstellungen"},
    OverviewLine{OutlookElements, u"NICK", u"CBSave12",
                 u"Kurznamen für E-Mail-Adressen / Autovervollständigung"},
    OverviewLine{OutlookElements, u"QuickParts", u"CBSave25", u"Outlook Schnellbausteine"},
    OverviewLine{OutlookElements, u"VBAotm", u"CBSave15", u"Makros & VBA-Programme"},
    OverviewLine{OutlookElements, u"RSS", u"CBSave21", u"RSS-Feeds"},
    OverviewLine{OutlookElements, u"Dicts", u"CBSave29", u"Benutzerwörterbücher"},
    OverviewLine{OutlookElements, u"Templates", u"CBSave37", u"E-Mail-Vorlagen"},
    OverviewLine{OutlookOptions, u"ProgPrefs", u"CBSaveOpt1", u"Allgemeine Programmeinstellungen"},
    OverviewLine{OutlookOptions, u"OptEMail", u"CBSaveOpt2", u"E-Mail-Optionen"},
    OverviewLine{OutlookOptions, u"OptCalPlaner", u"CBSaveOpt3", u"Kalender- und Planeroptionen"},
    OverviewLine{OutlookOptions, u"OptTasks", u"CBSaveOpt4", u"Aufgabenoptionen"},
    OverviewLine{OutlookOptions, u"OptContact", u"CBSaveOpt5", u"Kontaktoptionen"},
    OverviewLine{OutlookOptions, u"OptJournal", u"CBSaveOpt6", u"Journaloptionen"},
    OverviewLine{OutlookOptions, u"OptNote", u"CBSaveOpt7", u"Notizenoptionen"},
    OverviewLine{OutlookOptions, u"OptSearch", u"CBSaveOpt8", u"Suchoptionen"},
    OverviewLine{OutlookOptions, u"OptSecurity", u"CBSaveOpt9",
                 u"Vertrauensstellungscenter / Sicherheitscenter"},
    OverviewLine{OutlookOptions, u"OptJunk", u"CBSaveOpt10", u"Junk-E-Mail-Optionen"},
    OverviewLine{OfficeOneNote, u"Office", u"CBSave19", u"Office Korrekturlisten und Einstellungen"},
    OverviewLine{OfficeOneNote, u"QuickStyles", u"CBSave26", u"Office Schnellformatvorlagen-Sätze"},
    OverviewLine{OfficeOneNote, u"Forms", u"CBSave27", u"Benutzerdefinierte Formulare"},
    OverviewLine{OfficeOneNote, u"IconBars", u"CBSave31", u"Office Schnellzugriffsleisten"},
    OverviewLine{OfficeOneNote, u"Ribbons", u"CBSave32", u"Office Schnellzugriffsleisten & Menübänder"},
    OverviewLine{OfficeOneNote, u"OneNote", u"CBSave34", u"OneNote Notizbücher"},
    OverviewLine{OfficeOneNote, u"WQParts", u"CBSave33", u"Word Schnellbausteine und Formatvorlagen"},
    OverviewLine{OfficeOneNote, u"WordPrefs", u"CBSave38",
                 u"Word Einstellungen & zuletzt geöffnete Dokumente"},
    OverviewLine{OfficeOneNote, u"ExcelPrefs", u"CBSave39",
                 u"Excel Einstellungen & zuletzt geöffnete Dokumente"},
    OverviewLine{OfficeOneNote, u"Jumplists", u"CBSave41", u"Windows Taskleiste: Sprunglisten"},
    OverviewLine{Browsers, u"IE", u"CBSave6", u"Internet Explorer Favoriten"},
    OverviewLine{Browsers, u"Edge", u"CBSave35", u"Microsoft Edge Favoriten"},
    OverviewLine{Browsers, u"Opera", u"CBSave18", u"Opera Lesezeichen, Schnellwahl, Tabs"},
    OverviewLine{Browsers, u"Vivaldi", u"CBSave36", u"Vivaldi Lesezeichen, Notizen, Top-Sites, Verlauf"},
    OverviewLine{Browsers, u"Firefox", u"CBSave16", u"Mozilla Firefox Lesezeichen, Logins"},
    OverviewLine{Browsers, u"Chrome", u"CBSave24", u"Google Chrome Favoriten"},
    OverviewLine{Browsers, u"Brave", u"CBSave40", u"Brave Lesezeichen, Top-Sites, Verlauf"},
    OverviewLine{OwnFiles, u"OwnFiles", u"", u"Eigene Dateien und Ordner"},
    OverviewLine{DataFiles, u"DataFiles", u"",
                 u"Outlook-Datendateien (E-Mails, Kontakte, Kalender, Aufgaben)"},
};

}  // namespace

// The span points into the constant table, which has static storage, so it stays valid for the
// whole run and its entries cannot be changed through it.
std::span<const OverviewLine> OverviewLines() {
  return kLines;
}

// DataFiles and any value outside the enum both leave the switch and reach the last return, which
// gives the data-files caption.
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
      break;
  }
  return u"Outlook-Datendateien";
}

// Only "EdgeChrome" is renamed, to "Edge"; every other key comes back as the same view, so the
// result must not outlive the string the caller passed in.
std::u16string_view OverviewKey(std::u16string_view statusKey) {
  return statusKey == u"EdgeChrome" ? u"Edge" : statusKey;
}

}  // namespace zn::app::wizard
