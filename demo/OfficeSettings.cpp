/*
 * Writes a fixed table of option values below the current user's version 16 Office key, one
 * registry value per row. Each value goes out as a string or a DWORD depending on the row's text.
 */
#include "demo/DemoParts.h"
#include "outlook/OfficeKeys.h"

namespace zn::demo {

namespace {

// A row with empty text becomes a DWORD, so a setting cannot be written as an empty string; number
// is ignored for string rows.
struct Setting {
  std::u16string_view key;  // below the Office 16.0 key
  std::u16string_view name;
  std::u16string_view text;  // REG_SZ when not empty, else the number as REG_DWORD
  uint32_t number;
};

// Each row is one value; its key is relative and gets the version 16 prefix from OfficeKey in
// WriteOfficeSettings.
constexpr Setting kSettings[] = {
    {u"Outlook\\Preferences", u"ShowReminders", u"", 1},
    {u"Outlook\\Preferences", u"PlaySound", u"", 1},
    {u"Outlook\\Preferences", u"NewmailDesktopAlerts", u"", 1},
    {u"Outlook\\Preferences", u"PreviewMarkMessage", u"", 1},
    {u"Outlook\\Preferences", u"PreviewWaitSeconds", u"", 5},
    {u"Outlook\\Preferences", u"EmptyTrash", u"", 0},
    {u"Outlook\\Options\\Mail", u"Send Mail Immediately", u"", 1},
    {u"Outlook\\Options\\Mail", u"EditorPreference", u"", 131072},
    {u"Outlook\\Message", u"ReplyPrefix", u"AW: ", 0},
    {u"Outlook\\Message", u"ForwardPrefix", u"WG: ", 0},
    {u"Outlook\\Message", u"ShowBCC", u"", 1},
    {u"Outlook\\Options\\Calendar", u"FirstDOW", u"", 1},
    {u"Outlook\\Options\\Calendar", u"WorkDay", u"", 124},
    {u"Outlook\\Options\\Calendar", u"CalDefStart", u"", 480},
    {u"Outlook\\Options\\Calendar", u"CalDefEnd", u"", 1020},
    {u"Outlook\\Options\\Calendar", u"Holiday", u"Deutschland", 0},
    {u"Outlook\\Options\\Tasks", u"TaskReminder", u"", 1},
    {u"Outlook\\Options\\Tasks", u"TaskReminderTime", u"", 540},
    {u"Outlook\\Contact", u"FileAs", u"", 32791},
    {u"Outlook\\Contact", u"CheckDuplicates", u"", 1},
    {u"Outlook\\Search", u"SearchScope", u"", 1},
    {u"Outlook\\Search", u"IncludeDeletedItems", u"", 0},
    {u"Outlook\\Security", u"Level1Remove", u"", 0},
    {u"Outlook\\Security", u"MarkInternalAsUnsafe", u"", 0},
    {u"Outlook\\Today", u"Stamp", u"", 1},
    {u"Outlook\\Today", u"Folders", u"Posteingang;Entwürfe;Postausgang", 0},
    {u"Word\\Options", u"AutoSaveInterval", u"", 10},
    {u"Word\\Options", u"DefaultFormat", u"", 0},
    {u"Word\\Options", u"FileLocations", u"Dokumente", 0},
    {u"Excel\\Options", u"AutoRecoverTime", u"", 10},
    {u"Excel\\Options", u"Font", u"Calibri,11", 0},
    {u"Excel\\Options", u"DefSheets", u"", 1},
    // Names the ANSI code page lacks, as users give them: a recent Word document and a data file
    // in Outlook's search catalogue.
    {u"Word\\Reading Locations\\Document 0", u"File Path", u"C:\\Users\\Public\\Angebot Łódź.docx", 0},
    {u"Outlook\\Search\\Catalog", u"C:\\Daten\\Jiří Novák.pst", u"Jiří Novák", 0},
};

}  // namespace

void WriteOfficeSettings(DemoWriter& out) {
  for (const Setting& s : kSettings) {
    std::u16string key = outlook::OfficeKey(u"16", s.key);
    // The text decides the type: FirstDOW has empty text and is written as DWORD 1, while Holiday
    // has text and goes out as the string Deutschland.
    if (s.text.empty()) {
      out.Dword(platform::RegRoot::CurrentUser, key, s.name, s.number);
    } else {
      // A failed write is recorded by DemoWriter, and the loop goes on with the next row.
      out.String(platform::RegRoot::CurrentUser, key, s.name, s.text);
    }
  }
}

}  // namespace zn::demo
