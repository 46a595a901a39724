#include "backup/SettingsElements.h"

#include "backup/BackupArchive.h"
#include "foundation/RegistryHelpers.h"
#include "outlook/LocalisedFolders.h"
#include "outlook/OfficeKeys.h"
#include "outlook/ProfileNames.h"
#include "outlook/Profiles.h"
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

ElementSource Source(SourceKind kind, std::u16string path, ShellFolder folder, std::u16string entry) {
  ElementSource source;
  source.kind = kind;
  source.path = std::move(path);
  source.folder = folder;
  source.entry = std::move(entry);
  return source;
}

ElementSource Key(std::u16string path, std::u16string entry) {
  return Source(SourceKind::RegistryKey, std::move(path), ShellFolder::RoamingAppData, std::move(entry));
}

ElementSource NamedFile(std::u16string key, std::u16string valueName, std::u16string prefix) {
  ElementSource source =
      Source(SourceKind::RegistryNamedFile, std::move(key), ShellFolder::RoamingAppData, std::move(prefix));
  source.valueName = std::move(valueName);
  return source;
}

ElementSource File(ShellFolder folder, std::u16string path, std::u16string prefix) {
  return Source(SourceKind::File, std::move(path), folder, std::move(prefix));
}

ElementSource Files(ShellFolder folder, std::u16string path, std::u16string mask, bool recursive,
                    std::u16string prefix) {
  ElementSource source = Source(SourceKind::FileSet, std::move(path), folder, std::move(prefix));
  source.mask = std::move(mask);
  source.recursive = recursive;
  return source;
}

constexpr char16_t kFolderMissing[] = u"Ordner nicht gefunden:";

// The files matching the masks below a folder named by a registry value, relative.
ElementSource Folder(std::u16string key, std::u16string valueName, std::u16string fallback,
                     std::u16string mask, std::u16string prefix) {
  ElementSource source =
      Source(SourceKind::RegistryFolder, std::move(key), ShellFolder::LocalAppData, std::move(prefix));
  source.valueName = std::move(valueName);
  source.fallback = std::move(fallback);
  source.mask = std::move(mask);
  source.recursive = true;
  source.missing = kFolderMissing;
  return source;
}

ElementSource Special(SourceKind kind, std::u16string key, std::u16string entry) {
  return Source(kind, std::move(key), ShellFolder::RoamingAppData, std::move(entry));
}

constexpr std::u16string_view kOptionMissing =
    u"Keinen Registryeintrag gefunden. Option muss daher nicht gesichert werden.";

}  // namespace

ElementSource ProfileImageSource(const SettingsContext& context) {
  return Key(context.profileKey, u"REGISTRY\\PREFS1X1.OLS");
}

SettingsContext SettingsContextOf(platform::Platform& platform, const BackupJob& job) {
  SettingsContext context;
  context.outlookVersion = job.outlookVersion;
  context.profile = job.profile;
  const std::u16string version = text::IntText(job.outlookVersion);
  context.profileKey = outlook::ProfilesRoot(version) + u"\\" + job.profile;
  context.accountManagerKey = outlook::Profiles(platform, version).AccountManagerKey(job.profile);
  foundation::RegistryHelpers reg(platform.registry, platform.system);
  context.signatureFolder = outlook::SignatureFolderName(outlook::InstallLanguageOf(reg, version));
  context.accountPasswords = job.Has(u"CBSave9PW");
  return context;
}

std::vector<SettingsElement> SettingsElements(const SettingsContext& context) {
  const int outlookVersion = context.outlookVersion;
  const std::u16string profileName = outlook::ProfileDisplayName(context.profile);
  const std::u16string v = text::IntText(outlookVersion) + u".0";
  const auto office = [&](std::u16string_view format) { return Filled(format, v); };
  std::vector<SettingsElement> elements;

  SettingsElement accounts{
      u"CBSave9",
      u"Pop3",
      u"Speichert Registry-Information der E-Mail-Konten.",
      u"Der Registryzweig für die E-Mail-Konten wurde nicht gefunden.",
      {Key(context.accountManagerKey, u"REGISTRY\\POP3.OLS"), ProfileImageSource(context)}};
  if (context.accountPasswords)
    accounts.sources.push_back(Special(SourceKind::AccountPasswords, context.accountManagerKey,
                                       std::u16string(kAccountPasswordsEntry)));
  elements.push_back(std::move(accounts));
  elements.push_back({u"CBSave4",
                      u"Signaturen",
                      u"Speichert Signaturen inkl. eingebundener Grafiken und vCards.",
                      u"Keine Signaturen gefunden.",
                      {Files(ShellFolder::RoamingAppData, u"Microsoft\\" + context.signatureFolder + u"\\",
                             u"*.*", true, u"OUTLOOK\\Signatures\\")}});

  elements.push_back(
      {u"CBSave30",
       u"OutlookToday",
       u"Speichert Einstellungen der Outlook Heute-Startseite.",
       std::u16string(kKeyMissing),
       {Key(office(u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Today"), u"OUTLOOK\\Today\\PREF_OTODAY.OLS"),
        NamedFile(office(u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Today"), u"UserDefinedUrl",
                  u"OUTLOOK\\Today\\")}});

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

  // Outlook 2010 keeps the auto-complete list in the roaming cache instead of the .NK2 file.
  SettingsElement nicknames{u"CBSave12",
                            u"NICK",
                            u"Speichert Kurznamen für E-Mail-Adressen / Autovervollständigung.",
                            u"Datei nicht gefunden:",
                            {}};
  if (outlookVersion < 14)
    nicknames.sources.push_back(File(ShellFolder::RoamingAppData,
                                     u"Microsoft\\Outlook\\" + profileName + u".NK2", u"OUTLOOK\\AppData\\"));
  else
    nicknames.sources.push_back(Files(ShellFolder::LocalAppData, u"Microsoft\\Outlook\\RoamCache\\", u"*.*",
                                      false, u"OUTLOOK\\AppData\\RoamCache\\"));
  elements.push_back(std::move(nicknames));
  elements.push_back({u"CBSave25",
                      u"QuickParts",
                      u"Speichert Outlook Schnellbausteine.",
                      u"Outlook Schnellbausteine nicht gefunden:",
                      {File(ShellFolder::RoamingAppData, u"Microsoft\\Templates\\NormalEmail.dotm",
                            u"OUTLOOK\\QuickParts\\")}});
  elements.push_back(
      {u"CBSave15",
       u"VBAotm",
       u"Speichert Makros und VBA-Programme.",
       u"Makros nicht gefunden:",
       {File(ShellFolder::RoamingAppData, u"Microsoft\\Outlook\\VbaProject.OTM", u"OUTLOOK\\AppData\\")}});
  elements.push_back(
      {u"CBSave21",
       u"RSS",
       u"Speichert RSS-Feeds in Outlook.",
       u"Keine RSS-Feeds gefunden.",
       {Files(ShellFolder::LocalAppData, u"Microsoft\\Outlook\\", u"*.obi", false, u"OUTLOOK\\Feeds\\")}});
  // Dictionaries and templates are stored with their path below the roaming application data:
  // the restore puts their folders back below it.
  elements.push_back({u"CBSave29",
                      u"Dicts",
                      u"Speichert Benutzerwörterbücher.",
                      u"Keine Benutzerwörterbücher gefunden.",
                      {Files(ShellFolder::RoamingAppData, u"Microsoft\\UProof\\", u"*.dic", true,
                             u"OUTLOOK\\Dicts\\Microsoft\\UProof\\"),
                       Files(ShellFolder::RoamingAppData, u"Microsoft\\Proof\\", u"*.dic", true,
                             u"OUTLOOK\\Dicts\\Microsoft\\Proof\\")}});
  elements.push_back({u"CBSave37",
                      u"Templates",
                      u"Speichert E-Mail-Vorlagen.",
                      u"Keine E-Mail-Vorlagen gefunden.",
                      {Files(ShellFolder::RoamingAppData, u"Microsoft\\Templates\\", u"*.oft", true,
                             u"OUTLOOK\\Templates\\Microsoft\\Templates\\")}});

  if (outlookVersion > 0) {
    const auto option = [&](const char16_t* box, const char16_t* key, const char16_t* title,
                            std::vector<ElementSource> sources) {
      elements.push_back({box, key, title, std::u16string(kOptionMissing), std::move(sources)});
    };
    const std::u16string_view general[] = {u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Options",
                                           u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Setup",
                                           u"\\Software\\Microsoft\\Office\\%s\\Common\\MailSettings",
                                           u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Office Explorer",
                                           u"\\Software\\Microsoft\\Office\\%s\\Outlook\\AutoDiscover",
                                           u"\\Software\\Microsoft\\Office\\%s\\Outlook\\Display Types"};
    std::vector<ElementSource> programSettings;
    for (size_t i = 0; i < std::size(general); ++i)
      programSettings.push_back(
          Key(office(general[i]), u"REGISTRY\\PREFS" + text::IntText(static_cast<int64_t>(i + 1)) + u".OLS"));
    // The 1:1 image of the profile: the whole Outlook key and the profile's subtree.
    programSettings.push_back(
        Key(office(u"\\Software\\Microsoft\\Office\\%s\\Outlook"), u"REGISTRY\\PREF_O1x1.OLS"));
    programSettings.push_back(ProfileImageSource(context));
    option(u"CBSaveOpt1", u"ProgPrefs", u"Speichert Registry-Informationen für Programmeinstellungen.",
           std::move(programSettings));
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
    SettingsElement junk{u"CBSaveOpt10",
                         u"OptJunk",
                         u"Speichert Registry-Einstellungen für Junk-E-Mail Einstellungen.",
                         u"Keine Junk-E-Mail-Listen gefunden.",
                         {Special(SourceKind::JunkLists, context.profileKey, u"REGISTRY\\JUNK.PUID")}};
    if (outlookVersion > 13) junk.sources.front().accountsKey = context.accountManagerKey;
    elements.push_back(std::move(junk));
  }

  elements.push_back({u"CBSave19",
                      u"Office",
                      u"Speichert Office Korrekturlisten und Einstellungen.",
                      u"Keine Office Korrekturlisten gefunden.",
                      {Files(ShellFolder::RoamingAppData, u"Microsoft\\Office\\", u"*.acl;*.pip", false,
                             u"OFFICE\\AutoCorrect\\")}});
  elements.push_back({u"CBSave26",
                      u"QuickStyles",
                      u"Speichert Office Schnellformatvorlagen-Sätze.",
                      u"Keine Schnellformatvorlagen-Sätze gefunden.",
                      {Files(ShellFolder::RoamingAppData, u"Microsoft\\QuickStyles\\", u"*.dotx", false,
                             u"OFFICE\\QuickStyles\\")}});
  elements.push_back(
      {u"CBSave27",
       u"Forms",
       u"Speichert benutzerdefinierte Formulare.",
       u"Keine benutzerdefinierten Formulare gefunden.",
       {Files(ShellFolder::LocalAppData, u"Microsoft\\Forms\\", u"*.*", true, u"OFFICE\\Forms\\")}});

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
  SettingsElement oneNote{
      u"CBSave34",
      u"OneNote",
      u"Speichert OneNote Notizbücher.",
      u"Es wurde keine OneNote Installation gefunden!",
      {Key(office(u"Software\\Microsoft\\Office\\%s\\OneNote"), u"REGISTRY\\ONENOTE.OLS"),
       Special(SourceKind::Notebooks, office(u"Software\\Microsoft\\Office\\%s\\OneNote\\OpenNotebooks"),
               u"OFFICE\\OneNote\\"),
       Folder(office(u"Software\\Microsoft\\Office\\%s\\OneNote\\General"), u"CachePath",
              u"Microsoft\\OneNote\\" + v + u"\\", u"*.one;*.onecache", u"OFFICE\\OneNoteCache\\"),
       Folder(office(u"Software\\Microsoft\\Office\\%s\\OneNote\\Options\\Paths"), u"BackupFolderPath",
              u"Microsoft\\OneNote\\" + v + u"\\", u"*.one;*.onecache", u"OFFICE\\OneNoteBackup\\"),
       Files(ShellFolder::RoamingAppData, u"Microsoft\\OneNote\\" + v + u"\\", u"*.*", true,
             u"OFFICE\\OneNotePrefs\\")}};
  oneNote.sources.front().required = true;
  oneNote.sources.back().missing = kFolderMissing;
  elements.push_back(std::move(oneNote));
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
                      std::u16string(kKeyMissing),
                      {Key(office(u"\\Software\\Microsoft\\Office\\%s\\Word"), u"REGISTRY\\WORD.OLS")}});
  elements.push_back({u"CBSave39",
                      u"ExcelPrefs",
                      u"Speichert Excel Einstellungen und zuletzt geöffnete Dokumente.",
                      std::u16string(kKeyMissing),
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
