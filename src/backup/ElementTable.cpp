/*
 * Holds the fixed table of element check boxes and turns each entry's rule into an offer for this
 * computer: visible, enabled, caption and, for a hidden box, its note. The Outlook version, the
 * installed flag and the found browsers in ElementContext drive the rules, while the accounts
 * box's tick decides the passwords box. Captions and status keys change for Chromium Edge, and
 * captions also for Opera before version 13. FileKeySection maps a file key to its section of task
 * and selection files.
 */
#include "backup/ElementTable.h"

#include "backup/ArchiveMetadata.h"

namespace zn::backup {

namespace {

using enum ElementCard;
using enum OfferRule;

// clang-format off
constexpr ElementDef kElements[] = {
    {u"CBSave9", Elements, u"&E-Mail-Konten (Registry)", u"ZNU9", u"Pop3"},
    {u"CBSave9PW", Elements, u"inkl. der Passwörter (ab Outlook 2003)", u"ZNU9_PW", u"", AccountPasswords},
    {u"CBSave4", Elements, u"&Signaturen inkl. eingebundener Grafiken und vCards", u"ZNU4", u"Signaturen"},
    {u"CBSave30", Elements, u"Outlook Heu&te - Startseite", u"ZNU30", u"OutlookToday"},
    {u"CBSave2", Elements, u"&Outlook Symbolleiste && Navigationsleiste", u"ZNU2", u"OutSymbol"},
    {u"CBSave7", Elements, u"definierte &Kontakt-Kategorien (Registry)", u"ZNU7", u"Cats", UpToVersion11,
     u"Kontakt-Kategorien werden ab Outlook 2007 mit Datendatei gesichert"},
    {u"CBSave8", Elements, u"&Drucker- und Seiteneinstellungen", u"ZNU8", u"Printer"},
    {u"CBSave11", Elements, u"&Übermittlungseinstellungen", u"ZNU11", u"SRS", FromVersion10,
     u"Übermittlungseinstellungen werden erst ab Outlook XP genutzt"},
    {u"CBSave12", Elements, u"K&urznamen für E-Mail-Adressen / Autovervollständigung", u"ZNU12", u"NICK"},
    {u"CBSave25", Elements, u"Outlook Schnell&bausteine", u"ZNU25", u"QuickParts", FromVersion12,
     u"Outlook Schnellbausteine werden erst ab Outlook 2007 genutzt"},
    {u"CBSave15", Elements, u"&Makros && VBA-Programme", u"ZNU15", u"VBAotm"},
    {u"CBSave21", Elements, u"&RSS-Feeds in Outlook", u"ZNU21", u"RSS", FromVersion12HiddenOnly,
     u"RSS-Feeds werden erst ab Outlook 2007 genutzt"},
    {u"CBSave29", Elements, u"Benutzerw&örterbücher", u"ZNU29", u"Dicts"},
    {u"CBSave37", Elements, u"E-Mail-Vorlagen", u"ZNU37", u"Templates"},
    {u"CBSaveOpt1", Options, u"Allgemeine Programm&einstellungen", u"ZNPT1", u"ProgPrefs", OutlookInstalled},
    {u"CBSaveOpt2", Options, u"E-&Mail-Optionen", u"ZNPT2", u"OptEMail", OutlookInstalled},
    {u"CBSaveOpt3", Options, u"&Kalender- und Planeroptionen", u"ZNPT3", u"OptCalPlaner", OutlookInstalled},
    {u"CBSaveOpt4", Options, u"Auf&gabenoptionen", u"ZNPT4", u"OptTasks", OutlookInstalled},
    {u"CBSaveOpt5", Options, u"K&ontaktoptionen", u"ZNPT5", u"OptContact", OutlookInstalled},
    {u"CBSaveOpt6", Options, u"&Journaloptionen", u"ZNPT6", u"OptJournal", UpToVersion14,
     u"Journaloptionen gibt es nur bis Outlook 2010"},
    {u"CBSaveOpt7", Options, u"&Notizenoptionen", u"ZNPT7", u"OptNote", UpToVersion14,
     u"Notizenoptionen gibt es nur bis Outlook 2010"},
    {u"CBSaveOpt8", Options, u"Su&choptionen", u"ZNPT8", u"OptSearch", OutlookInstalled},
    {u"CBSaveOpt9", Options, u"&Vertrauensstellungscenter / Sicherheitscenter", u"ZNPT9", u"OptSecurity",
     OutlookInstalled},
    {u"CBSaveOpt10", Options,
     u"Profilabhängige Junk-&E-Mail-Optionen (u.a Listen mit blockierten und sicheren Absendern)", u"ZNPT10",
     u"OptJunk", OutlookInstalled},
    {u"CBSave19", OfficeBrowser, u"Office &Korrekturlisten und Einstellungen", u"ZNU19", u"Office"},
    {u"CBSave26", OfficeBrowser, u"Office Schnell&formatvorlagen-Sätze", u"ZNU26", u"QuickStyles",
     FromVersion12HiddenOnly, u"Schnellformatvorlagen-Sätze werden erst ab Outlook 2007 genutzt"},
    {u"CBSave27", OfficeBrowser, u"Benutzer&definierte Formulare ", u"ZNU27", u"Forms"},
    {u"CBSave31", OfficeBrowser, u"Office Schnellz&ugriffsleisten (nur Office 2007)", u"ZNU31", u"IconBars",
     OnlyVersion12, u"Schnellzugriffsleisten werden erst in Office 2007 genutzt"},
    {u"CBSave32", OfficeBrowser, u"Office Schnell&zugriffsleisten && Menübänder (ab Office 2010)", u"ZNU32",
     u"Ribbons", AboveVersion13},
    {u"CBSave34", OfficeBrowser, u"OneNote &Notizbücher (ab Office 2007)", u"ZNU34", u"OneNote", FromVersion12,
     u"OneNote Notizbücher werden erst ab Office 2007 genutzt"},
    {u"CBSave33", OfficeBrowser, u"Word &Schnellbausteine und Formatvorlagen (ab Office 2007)", u"ZNU33",
     u"WQParts", FromVersion12,
     u"Word Schnellbausteine / Autotexte und Formatvorlagen werden erst ab Office 2007 genutzt"},
    {u"CBSave38", OfficeBrowser, u"Word Einstellungen && zuletzt geöffnete Dokumente", u"ZNU38", u"WordPrefs"},
    {u"CBSave39", OfficeBrowser, u"Excel Einstellungen && zuletzt geöffnete Dokumente", u"ZNU39", u"ExcelPrefs"},
    {u"CBSave41", OfficeBrowser, u"Windows Taskleiste: Sprunglisten", u"ZNU41", u"Jumplists"},
    {u"CBSave6", OfficeBrowser, u"Internet E&xplorer Favoriten", u"IE0", u"", Browser, u"", u"IE"},
    {u"CBSave35", OfficeBrowser, u"Microsoft &Edge Favoriten", u"EDG", u"Edge", Browser, u"", u"Edge"},
    {u"CBSave18", OfficeBrowser, kOperaCaption, u"ZNU18", u"Opera", Browser, u"", u"Opera"},
    {u"CBSave36", OfficeBrowser, u"&Vivaldi Lesezeichen, Notizen, Top-Sites, Verlauf", u"ZNU36", u"Vivaldi",
     Browser, u"", u"Vivaldi"},
    {u"CBSave16", OfficeBrowser, u"&Mozilla Firefox Lesezeichen, Logins", u"ZNU16", u"Firefox", Browser, u"",
     u"Firefox"},
    {u"CBSave24", OfficeBrowser, u"&Google Chrome Favoriten", u"ZNU24", u"Chrome", Browser, u"", u"Chrome"},
    {u"CBSave40", OfficeBrowser, u"&Brave Lesezeichen, Top-Sites, Verlauf", u"ZNU40", u"Brave", Browser, u"",
     u"Brave"},
};
// clang-format on

bool BrowserFound(const ElementDef& element, const ElementContext& context) {
  // Edge counts as found for either Edge or EdgeDev, Opera for a version above 0, and every other
  // browser, IE included, by its table name in the found set.
  if (element.browser == u"Edge") return context.EdgeChromium();
  if (element.browser == u"Opera") return context.operaVersion > 0;
  return context.browsers.contains(element.browser);
}

std::u16string CaptionFor(const ElementDef& element, const ElementContext& context) {
  // Example: an Opera version of 12 gives the old caption; 0 (not found) or 13 and above keep the
  // table's caption.
  if (element.checkBox == u"CBSave35" && context.EdgeChromium()) return std::u16string(kEdgeChromiumCaption);
  if (element.checkBox == u"CBSave18" && context.operaVersion > 0 && context.operaVersion < 13) {
    return std::u16string(kOldOperaCaption);
  }
  return std::u16string(element.caption);
}

// Visible and enabled by the rule alone.
std::pair<bool, bool> Apply(const ElementDef& element, const ElementContext& context, bool accountsTicked) {
  // Example with Outlook 2007 (v = 12): CBSave7 is hidden but enabled, CBSave11 and CBSave25 are
  // visible, CBSave31 is visible and enabled, and CBSave32 is hidden and disabled. Without Outlook
  // v is 0, so every From or Above rule hides its box.
  int v = context.outlookVersion;
  switch (element.rule) {
    case Always:
      return {true, true};
    case AccountPasswords:
      // The passwords box needs the accounts box ticked and an Outlook above version 10.
      return {true, accountsTicked && v > 10};
    case UpToVersion11:
      // UpToVersion11, FromVersion10 and FromVersion12HiddenOnly only hide a box and keep it
      // enabled, so a ticked hidden box still counts as saved.
      return {v <= 11, true};
    case FromVersion10:
      return {v >= 10, true};
    case FromVersion12:
      return {v >= 12, v >= 12};
    case FromVersion12HiddenOnly:
      return {v >= 12, true};
    case OutlookInstalled:
      // These rules depend on outlookInstalled, not on the version, so their boxes are always
      // visible.
      return {true, context.outlookInstalled};
    case UpToVersion14:
      return {v <= 14, v <= 14};
    case OnlyVersion12:
      return {v == 12, v == 12};
    case AboveVersion13:
      return {v > 13, v > 13};
    case Browser:
      return {true, BrowserFound(element, context)};
  }
  // Reached only for a rule value outside the enumerators.
  return {true, true};
}

}  // namespace

bool ElementContext::EdgeChromium() const {
  // Either installed Edge name makes Edge count as the Chromium one.
  return browsers.contains(u"Edge") || browsers.contains(u"EdgeDev");
}

std::span<const ElementDef> ElementTable() {
  // A view over the static table; its entries, and pointers to them, last for the whole program.
  return kElements;
}

// Linear search by exact, case-sensitive name; nullptr for an unknown box.
const ElementDef* FindElement(std::u16string_view checkBox) {
  for (const ElementDef& element : kElements) {
    if (element.checkBox == checkBox) return &element;
  }
  return nullptr;
}

ElementOffer OfferFor(const ElementDef& element, const ElementContext& context, bool accountsTicked) {
  auto [visible, enabled] = Apply(element, context, accountsTicked);
  // The note starts empty and is filled only for a hidden box.
  ElementOffer offer{visible, enabled, CaptionFor(element, context), {}};
  // The toolbar note explains the box only to users of an older Office.
  bool noted = element.rule != OnlyVersion12 || context.outlookVersion < 12;
  if (!visible && noted) offer.note = std::u16string(element.note);
  return offer;
}

std::u16string_view StatusKeyFor(const ElementDef& element, const ElementContext& context) {
  // CBSave35 gets its status key from EdgeStatusKey, by whether Chromium Edge was found; every
  // other box uses the table's key.
  if (element.checkBox == u"CBSave35") return EdgeStatusKey(context.EdgeChromium());
  return element.statusKey;
}

std::u16string_view FileKeySection(std::u16string_view fileKey) {
  // Example: "ZNPT1" maps to Options, "ZNU9_PW" to ZNUSetup, and "IE0" or "EDG" to IESetup.
  if (fileKey.starts_with(u"ZNPT")) return u"Options";
  if (fileKey.starts_with(u"ZNU")) return u"ZNUSetup";
  return u"IESetup";
}

}  // namespace zn::backup
