/*
 * Holds the one static table of restore element lines, in card order, and the lookups over it: by
 * key, from a line to its check-box name, and from a line to its overview entry. Several captions
 * are taken from the backup element table, so both wizards show the same wording for those
 * elements. The table is built on the first call of RestoreElementLines. The span and pointers
 * handed out refer into it for the rest of the program.
 */
#include "app/restorewizard/RestoreElementLines.h"

#include <string>
#include <vector>

#include "backup/ElementTable.h"

namespace zn::app::restorewizard {
namespace {

using enum RestoreWizardCard;

// Where the backup offers the element under the same caption, the caption is the backup's.
std::u16string_view Backup(std::u16string_view checkBox) {
  // Every check-box name passed here has to exist in the backup element table, because the found
  // entry is used without a check.
  return backup::FindElement(checkBox)->caption;
}

// The order of lines matters: each card's boxes are taken in this order, and IEDelete must follow
// IE to sit under it. The bool puts a line in the browser group. Edge and Opera carry a second
// caption for the other installation.
std::vector<RestoreElementLine> MakeLines() {
  return {
      {u"WithoutOutlook", CardProfile, false, u"Weiter, ohne Outlook-Daten wiederherzustellen"},
      {u"Pop3", CardElemente, false, u"&E-Mail-Konten"},
      {u"Filter", CardElemente, false, u"E-Mail &Regeln"},
      {u"Signaturen", CardElemente, false, u"&Signaturen"},
      {u"OutlookToday", CardElemente, false, Backup(u"CBSave30")},
      {u"OutSymbol", CardElemente, false, u"&Outlook Symbol- && Navigationsleiste"},
      {u"Cats", CardElemente, false, u"definierte &Kontakt-Kategorien"},
      {u"Printer", CardElemente, false, Backup(u"CBSave8")},
      {u"SRS", CardElemente, false, Backup(u"CBSave11")},
      {u"NICK", CardElemente, false, u"E-Mail-Adressen Autovervollständigung"},
      {u"QuickParts", CardElemente, false, u"Schnell&bausteine"},
      {u"VBAotm", CardElemente, false, Backup(u"CBSave15")},
      {u"RSS", CardElemente, false, u"&RSS-Feeds"},
      {u"Dicts", CardElemente, false, Backup(u"CBSave29")},
      {u"Templates", CardElemente, false, u"E-Mail Vorlagen"},
      {u"ProgPrefs", CardOptionen, false, Backup(u"CBSaveOpt1")},
      {u"OptEMail", CardOptionen, false, Backup(u"CBSaveOpt2")},
      {u"OptCalPlaner", CardOptionen, false, Backup(u"CBSaveOpt3")},
      {u"OptTasks", CardOptionen, false, Backup(u"CBSaveOpt4")},
      {u"OptContact", CardOptionen, false, Backup(u"CBSaveOpt5")},
      {u"OptJournal", CardOptionen, false, Backup(u"CBSaveOpt6")},
      {u"OptNote", CardOptionen, false, Backup(u"CBSaveOpt7")},
      {u"OptSearch", CardOptionen, false, Backup(u"CBSaveOpt8")},
      {u"OptSecurity", CardOptionen, false, Backup(u"CBSaveOpt9")},
      {u"OptJunk", CardOptionen, false, Backup(u"CBSaveOpt10")},
      {u"Office", CardOfficeBrowser, false, Backup(u"CBSave19")},
      {u"QuickStyles", CardOfficeBrowser, false, u"Office Schnell&formatvorlagensätze"},
      {u"Forms", CardOfficeBrowser, false, Backup(u"CBSave27")},
      {u"IconBars", CardOfficeBrowser, false, u"Office Schnellz&ugriffsleisten (ab Office 2007)"},
      {u"Ribbons", CardOfficeBrowser, false, Backup(u"CBSave32")},
      {u"WQParts", CardOfficeBrowser, false, Backup(u"CBSave33")},
      {u"OneNote", CardOfficeBrowser, false, Backup(u"CBSave34")},
      {u"WordPrefs", CardOfficeBrowser, false, Backup(u"CBSave38")},
      {u"ExcelPrefs", CardOfficeBrowser, false, Backup(u"CBSave39")},
      {u"Jumplists", CardOfficeBrowser, false, Backup(u"CBSave41")},
      {u"IE", CardOfficeBrowser, true, Backup(u"CBSave6")},
      {u"IEDelete", CardOfficeBrowser, true, u"bestehende l&öschen"},
      {u"Edge", CardOfficeBrowser, true, Backup(u"CBSave35"), backup::kEdgeChromiumCaption},
      {u"Opera", CardOfficeBrowser, true, backup::kOperaCaption, backup::kOldOperaCaption},
      {u"Vivaldi", CardOfficeBrowser, true,
       u"&Vivaldi Lesezeichen, Notizen, Top-Sites, Verlauf, Einstellungen"},
      {u"Firefox", CardOfficeBrowser, true, Backup(u"CBSave16")},
      {u"Chrome", CardOfficeBrowser, true, Backup(u"CBSave24")},
      {u"Brave", CardOfficeBrowser, true, u"&Brave Lesezeichen, Top-Sites, Verlauf, Einstellungen"},
      {u"OwnFilesIgnore", CardDateien, false, u"&Liste ignorieren und Dateien nicht wiederherstellen"},
  };
}

}  // namespace

std::span<const RestoreElementLine> RestoreElementLines() {
  // As a function-local static, the vector is built once, on first call, so the Backup caption
  // lookups run then and not at program start. Since the vector lives until exit, the returned
  // span stays valid.
  static const std::vector<RestoreElementLine> lines = MakeLines();
  return lines;
}

const RestoreElementLine* FindRestoreLine(std::u16string_view key) {
  // OverviewKey maps the incoming key to the table's key first. A linear search over the table
  // then returns the first line with that key, or nullptr after the loop.
  const std::u16string_view lineKey = wizard::OverviewKey(key);
  for (const RestoreElementLine& line : RestoreElementLines())
    if (line.key == lineKey) return &line;
  return nullptr;
}

std::u16string CheckBoxName(const RestoreElementLine& line) {
  // Builds a fresh string on each call; for example, "SRS" gives "CBSRS".
  return u"CB" + std::u16string(line.key);
}

const wizard::OverviewEntry* OverviewLineOf(const RestoreElementLine& line) {
  // Matches the line's key against each overview entry's statusKey. A key without an entry falls
  // through to nullptr.
  for (const wizard::OverviewEntry& entry : wizard::OverviewLines())
    if (entry.statusKey == line.key) return &entry;
  return nullptr;
}

}  // namespace zn::app::restorewizard
