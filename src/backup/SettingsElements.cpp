#include "backup/SettingsElements.h"

#include "text/Numbers.h"

namespace zn::backup {
namespace {

using platform::ShellFolder;

std::u16string Filled(std::u16string_view format, const std::u16string& versionKey) {
  std::u16string text(format);
  const size_t at = text.find(u"%s");
  if (at != std::u16string::npos) text.replace(at, 2, versionKey);
  return text;
}

ElementSource Key(std::u16string path, std::u16string entry) {
  return {SourceKind::RegistryKey, std::move(path), ShellFolder::RoamingAppData, {}, false, {},
          std::move(entry)};
}

ElementSource File(ShellFolder folder, std::u16string path, std::u16string prefix) {
  return {SourceKind::File, std::move(path), folder, {}, false, {}, std::move(prefix)};
}

ElementSource Files(ShellFolder folder, std::u16string path, std::u16string mask, bool recursive,
                    std::u16string prefix) {
  return {SourceKind::FileSet, std::move(path), folder, std::move(mask), recursive, {}, std::move(prefix)};
}

constexpr std::u16string_view kOptionMissing =
    u"Keinen Registryeintrag gefunden. Option muss daher nicht gesichert werden.";

}  // namespace

std::vector<SettingsElement> SettingsElements(int outlookVersion, const std::u16string& profileName) {
  const std::u16string v = text::IntText(outlookVersion) + u".0";
  const auto office = [&](std::u16string_view format) { return Filled(format, v); };
  std::vector<SettingsElement> elements;

  elements.push_back(
      {u"CBSave30",
       u"OutlookToday",
       u"Speichert Einstellungen der Outlook Heute-Startseite.",
       u"Registryzweig ist nicht vorhanden...",
       {Key(office(u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Today"), u"OUTLOOK\\Today\\PREF_OTODAY.OLS"),
        {SourceKind::RegistryNamedFile,
         office(u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Today"),
         ShellFolder::RoamingAppData,
         {},
         false,
         u"UserDefinedUrl",
         u"OUTLOOK\\Today\\"}}});

  SettingsElement toolbar{u"CBSave2",
                          u"OutSymbol",
                          u"Speichert Outlook Symbolleiste und Navigationsleiste.",
                          u"Datei nicht gefunden:",
                          {}};
  if (outlookVersion < 15)
    toolbar.sources.push_back(
        File(ShellFolder::RoamingAppData, u"Microsoft\\Outlook\\outcmd.dat", u"OUTLOOK\\AppData\\"));
  toolbar.sources.push_back(File(ShellFolder::RoamingAppData, u"Microsoft\\Outlook\\" + profileName + u".XML",
                                 u"OUTLOOK\\AppData\\"));
  elements.push_back(std::move(toolbar));

  elements.push_back(
      {u"CBSave7",
       u"Cats",
       u"Speichert definierte Kontakt-Kategorien.",
       u"Es wurden bisher keine eigenen Kontakt-Kategorien angelegt.",
       {Key(office(u"Software\\Microsoft\\Office\\%s\\Outlook\\Categories"), u"REGISTRY\\CATEGORY.OLS")}});
  elements.push_back(
      {u"CBSave8",
       u"Printer",
       u"Speichert Drucker- und Seiteneinstellungen.",
       u"Druckeinstellungen nicht gefunden:",
       {File(ShellFolder::RoamingAppData, u"Microsoft\\Outlook\\OutlPrnt", u"OUTLOOK\\AppData\\")}});
  elements.push_back({u"CBSave11",
                      u"SRS",
                      u"Speichert Übermittlungseinstellungen.",
                      u"Übermittlungseinstellungen nicht gefunden.",
                      {Files(ShellFolder::RoamingAppData, u"Microsoft\\Outlook\\", profileName + u"*.SRS",
                             false, u"OUTLOOK\\AppData\\")}});
  elements.push_back({u"CBSave37",
                      u"Templates",
                      u"Speichert E-Mail-Vorlagen.",
                      u"Keine E-Mail-Vorlagen gefunden.",
                      {Files(ShellFolder::RoamingAppData, u"Microsoft\\Templates\\", u"*.oft", true,
                             u"OUTLOOK\\Templates\\")}});

  if (outlookVersion > 0) {
    const auto option = [&](const char16_t* box, const char16_t* key, const char16_t* title,
                            std::vector<ElementSource> sources) {
      elements.push_back({box, key, title, std::u16string(kOptionMissing), std::move(sources)});
    };
    option(
        u"CBSaveOpt2", u"OptEMail", u"Speichert Registry-Einstellungen für E-Mail-Optionen.",
        {Key(office(u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Preferences"), u"REGISTRY\\OPT_EMAIL.OLS"),
         Key(office(u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Message"),
             u"REGISTRY\\OPT_EMAILMESSAGE.OLS")});
    option(u"CBSaveOpt3", u"OptCalPlaner",
           u"Speichert Registry-Einstellungen für Kalender- und Planeroptionen.",
           {Key(office(u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Options\\Calendar"),
                u"REGISTRY\\OPT_CALPLAN.OLS")});
    option(u"CBSaveOpt4", u"OptTasks", u"Speichert Registry-Einstellungen für Aufgabenoptionen.",
           {Key(office(u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Options\\Tasks"),
                u"REGISTRY\\OPT_TASKS.OLS")});
    option(
        u"CBSaveOpt5", u"OptContact", u"Speichert Registry-Einstellungen für Kontaktoptionen.",
        {Key(office(u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Contact"), u"REGISTRY\\OPT_CONTACT.OLS")});
    option(u"CBSaveOpt6", u"OptJournal", u"Speichert Registry-Einstellungen für Journaloptionen.",
           {Key(office(u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Options\\Journal"),
                u"REGISTRY\\OPT_JOURNAL.OLS")});
    option(u"CBSaveOpt7", u"OptNote", u"Speichert Registry-Einstellungen für Notizenoptionen.",
           {Key(office(u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Options\\Note"),
                u"REGISTRY\\OPT_NOTE.OLS")});
    option(u"CBSaveOpt8", u"OptSearch", u"Speichert Registry-Einstellungen für Suchoptionen.",
           {Key(office(u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Search"), u"REGISTRY\\OPT_SEARCH.OLS")});
    option(u"CBSaveOpt9", u"OptSecurity",
           u"Speichert Registry-Einstellungen für das Vertrauensstellungscenter.",
           {Key(office(u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Security"),
                u"REGISTRY\\OPT_SECURITY.OLS")});
  }

  elements.push_back(
      {u"CBSave31",
       u"IconBars",
       u"Speichert Office Schnellzugriffsleisten.",
       u"Keine Schnellzugriffsleisten gefunden.",
       {Files(ShellFolder::LocalAppData, u"Microsoft\\Office\\", u"*.QAT", false, u"OFFICE\\IconBars\\")}});
  elements.push_back({u"CBSave32",
                      u"Ribbons",
                      u"Speichert Office Schnellzugriffsleisten und Menübänder.",
                      u"Keine angepassten Menübänder gefunden.",
                      {Files(ShellFolder::LocalAppData, u"Microsoft\\Office\\", u"*.OFFICEUI", false,
                             u"OFFICE\\Ribbons\\")}});
  elements.push_back(
      {u"CBSave33",
       u"WQParts",
       u"Speichert Word Schnellbausteine und Formatvorlagen.",
       u"Word Schnellbausteine nicht gefunden:",
       {File(ShellFolder::RoamingAppData, u"Microsoft\\Templates\\Normal.dotm", u"OFFICE\\QuickParts\\"),
        Files(ShellFolder::RoamingAppData, u"Microsoft\\Document Building Blocks\\", u"*.dotx", true,
              u"OFFICE\\BuildingBlocks\\")}});
  elements.push_back({u"CBSave38",
                      u"WordPrefs",
                      u"Speichert Word Einstellungen und zuletzt geöffnete Dokumente.",
                      u"Registryzweig ist nicht vorhanden...",
                      {Key(office(u"\\Software\\Microsoft\\Office\\%s\\Word"), u"REGISTRY\\WORD.OLS")}});
  elements.push_back({u"CBSave39",
                      u"ExcelPrefs",
                      u"Speichert Excel Einstellungen und zuletzt geöffnete Dokumente.",
                      u"Registryzweig ist nicht vorhanden...",
                      {Key(office(u"\\Software\\Microsoft\\Office\\%s\\Excel"), u"REGISTRY\\EXCEL.OLS")}});
  elements.push_back(
      {u"CBSave41",
       u"Jumplists",
       u"Speichert Sprunglisten der Windows Taskleiste.",
       u"Keine Sprunglisten gefunden.",
       {Files(ShellFolder::RoamingAppData, u"Microsoft\\Windows\\Recent\\AutomaticDestinations\\", u"*.*",
              false, u"WINDOWS\\Jumplists\\Automatic\\"),
        Files(ShellFolder::RoamingAppData, u"Microsoft\\Windows\\Recent\\CustomDestinations\\", u"*.*", false,
              u"WINDOWS\\Jumplists\\Custom\\")}});
  return elements;
}

}  // namespace zn::backup
