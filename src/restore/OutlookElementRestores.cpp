/*
 * Restores the Outlook elements chosen for a restore from a backup archive, as files, folders or
 * registry files. Each element first points the archive at its own folder with SetElementFolder
 * and then calls the shared file and registry helpers. It sets its picture, and Done follows it.
 * The folder is set only for backups of file version 5 or later; older ones are searched as a
 * whole. Some steps also leave requests in the session for later stages, such as an extra start
 * option or the import of an NK2 file.
 */
#include "archive/EntryName.h"
#include "foundation/Paths.h"
#include "foundation/RegistryHelpers.h"
#include "outlook/OfficeKeys.h"
#include "outlook/ProfileNames.h"
#include "restore/ElementRestores.h"
#include "restore/FileRestores.h"
#include "restore/RegistryFileRestore.h"
#include "text/Case.h"
#include "text/Format.h"

namespace zn::restore {

namespace {

constexpr int kOutlook2007 = 12;
constexpr int kOutlook2010 = 14;

bool Chosen(RestoreContext& run, std::u16string_view key) {
  return run.session.Chosen(key);
}

// Every element's step ends here, so a folder set for one element never narrows the archive search
// of the next.
void Done(RestoreContext& run, RestoreArchive& archive) {
  run.Status({});
  archive.SetZipFolder({});
}

void RestoreSignatures(RestoreContext& run, RestoreArchive& archive) {
  const auto& targets = run.session.ZNUFiles.FSignaturen;
  // With no signature target folder known, the element gets picture 0 and nothing is read.
  if (targets.empty()) {
    run.Picture(u"Signaturen", 0);
    return;
  }
  const std::u16string folder = foundation::WithBackslash(targets.front());
  // From file version 5 on, the signatures come back as one folder. Older backups hold loose
  // files, restored in one pass per extension.
  if (run.session.VerBackupFile >= 5) {
    SetElementFolder(run, archive, u"OUTLOOK\\Signatures\\");
    RestoreFolder(run, archive, u"Signaturen", folder, u"Fehler beim Wiederherstellen der Signaturdateien",
                  u"Wiederherstellen der Signaturdateien");
    return;
  }
  const std::pair<const char16_t*, const char16_t*> kinds[] = {
      {u"*.rtf", u"Wiederherstellen der Signaturen im RTF-Format"},
      {u"*.txt", u"Wiederherstellen der Signaturen im TXT-Format"},
      {u"*.htm", u"Wiederherstellen der Signaturen im HTM-Format"}};
  for (const auto& [mask, title] : kinds)
    RestoreSingleFile(run, archive, u"Signaturen", folder, false, title, mask);
}

// A start page of the user's own may only come back into this user's folders: its place is a
// value the backup brings.
bool InUserFolders(const RestoreSession& s, std::u16string_view path) {
  // The path is accepted only if one of the four non-empty user folders is its prefix, case
  // ignored, and it has no ".." anywhere. So C:\Users\a\..\b\p.htm is refused although it starts
  // with C:\Users\a.
  for (const std::u16string* folder :
       {&s.UserProfileFolder, &s.AppDataPath, &s.LocalAppDataPath, &s.PersonalPath})
    if (!folder->empty() && text::StartsWithNoCase(path, *folder) &&
        path.find(u"..") == std::u16string_view::npos)
      return true;
  return false;
}

void RestoreOutlookToday(RestoreContext& run, RestoreArchive& archive) {
  SetElementFolder(run, archive, u"OUTLOOK\\Today\\");
  // The registry file goes in first; the start page's path is then read from the value it has just
  // written.
  RestoreRegistryFile(run, archive, u"OutlookToday",
                      u"Spielt Registry-Einstellungen für \"Outlook Heute\" ein.", true, u"PREF_OTODAY.OLS");
  const RestoreSession& s = run.session;
  foundation::RegistryHelpers reg(run.platform.registry, run.platform.system);
  const std::u16string key = outlook::OfficeKey(s.cur, u"Outlook\\Today");
  std::u16string page = foundation::ExpandPath(
      run.platform.system, reg.ReadString(foundation::kRootCurrentUser, key, u"UserDefinedUrl"), false);
  if (page.empty()) return;
  std::u16string folder(archive::FolderPart(page));
  // A page whose folder does not exist here but that contains the saved user folder is moved into
  // the current profile. With C:\Users\old saved and C:\Users\new current, C:\Users\old\Docs\t.htm
  // becomes C:\Users\new\Docs\t.htm.
  if (!run.platform.files.FolderExists(folder) && !s.savedUserFolder.empty() &&
      text::FindNoCase(page, s.savedUserFolder) != std::u16string::npos) {
    const size_t at = text::FindNoCase(page, s.savedUserFolder);
    page = page.substr(0, at) + s.UserProfileFolder + page.substr(at + s.savedUserFolder.size());
    folder = std::u16string(archive::FolderPart(page));
  }
  if (!InUserFolders(s, page)) {
    run.report.Add(
        text::Format(u"Die Startseite %s liegt nicht in den Ordnern des Benutzers und wurde daher nicht "
                     u"wiederhergestellt.",
                     {page}));
    return;
  }
  run.platform.files.MakeFolders(folder);
  // The file is found by the page's bare name and placed at the page's path. Only on success is
  // the possibly moved path written back to UserDefinedUrl.
  if (RestoreSingleFile(run, archive, u"OutlookToday", page, false,
                        u"Spielt selbst definierte \"Outlook Heute\" Startseite (Ordner-Homepage) ein.",
                        archive::BareName(page)))
    reg.WriteString(foundation::kRootCurrentUser, key, u"UserDefinedUrl", page);
}

void RestoreToolbar(RestoreContext& run, RestoreArchive& archive) {
  const RestoreSession& s = run.session;
  SetElementFolder(run, archive, u"OUTLOOK\\AppData\\");
  RestoreSingleFile(run, archive, u"OutSymbol", s.ZNUFiles.FSymbolleiste, false,
                    u"Wiederherstellen der Outlook Symbolleiste", u"outcmd.dat");
  // Newer backups name the navigation pane file after the backed-up profile, e.g. Work.XML; older
  // ones take any XML file.
  const std::u16string navigation =
      s.VerBackupFile >= 5 ? outlook::ProfileDisplayName(s.BackupedProfile) + u".XML" : u"*.XML";
  RestoreSingleFile(run, archive, u"OutSymbol", s.ZNUFiles.FNavigationPane, true,
                    u"Wiederherstellen der Navigationsleiste", navigation);
}

void RestoreCategories(RestoreContext& run, RestoreArchive& archive) {
  RestoreRegistryFile(run, archive, u"Cats", u"Spielt Registry-Information für Kontakt-Kategorien ein.", true,
                      u"CATEGORY.OLS");
  RestoreSession& s = run.session;
  // Categories from a version before 2007, restored into 2007 or later, add a remigration switch
  // to the session's start options.
  if (s.Cur() >= kOutlook2007 && s.BackupedVersion() < kOutlook2007)
    s.OStartOptions += u" /remigratecategories";
}

// Send/receive groups are files named after the profile: restored into another profile, they take
// its name.
void RestoreSendReceive(RestoreContext& run, RestoreArchive& archive) {
  const RestoreSession& s = run.session;
  auto& files = run.platform.files;
  SetElementFolder(run, archive, u"OUTLOOK\\AppData\\");
  run.Picture(u"SRS", 9);
  run.report.Add({});
  run.report.Add(u"Wiederherstellen der Übermittlungseinstellungen");
  std::vector<size_t> chosen;
  // Only .SRS entries below the element's folder count; with no folder set, every match does.
  for (size_t i : archive.Find(u"*.SRS"))
    if (archive.ZipFolder().empty() ||
        text::StartsWithNoCase(archive.Reader().Entries()[i].name, archive.ZipFolder()))
      chosen.push_back(i);
  const std::u16string outlookFolder = s.AppDataPath + u"Microsoft\\Outlook\\";
  const std::u16string backedUp = outlook::ProfileDisplayName(s.BackupedProfile);
  const std::u16string target = outlook::ProfileDisplayName(s.ZNUFiles.ProfilName);
  // When the profile names match (case ignored), the files are extracted straight into the Outlook
  // folder with their names unchanged.
  if (text::EqualsNoCase(backedUp, target)) {
    run.Picture(u"SRS", archive.Extract(chosen, outlookFolder, false).files > 0 ? 1 : 0);
    return;
  }
  const std::u16string temp = s.ZNTempDir + u"tempsrs\\";
  // The temporary folder is emptied first so that leftovers from an earlier run are not moved
  // along.
  for (const auto& file : files.List(temp, u"*")) files.RemoveFile(temp + file.name);
  files.MakeFolders(temp);
  const Extracted extracted = archive.Extract(chosen, temp, false);
  files.MakeFolders(outlookFolder);
  for (const auto& file : files.List(temp, u"*")) {
    if (file.IsFolder()) continue;
    std::u16string name = file.name;
    // Only the first occurrence of the backed-up name is replaced. With backed-up Work and target
    // Home, Work.srs becomes Home.srs; other names stay as they are.
    const size_t at = text::FindNoCase(name, backedUp);
    if (at != std::u16string::npos) name.replace(at, backedUp.size(), target);
    files.RemoveFile(outlookFolder + name);
    if (files.Rename(temp + file.name, outlookFolder + name, false))
      run.report.Add(u"Datei umbenennen und verschieben nach: " + outlookFolder);
  }
  files.RemoveFolder(temp);
  // The picture follows the number of extracted files, not the renames.
  run.Picture(u"SRS", extracted.files > 0 ? 1 : 0);
}

void RestoreAutoComplete(RestoreContext& run, RestoreArchive& archive) {
  RestoreSession& s = run.session;
  const std::u16string_view title = u"Wiederherstellen der Daten für autom. Vervollständigung von Kontakten";
  SetElementFolder(run, archive, u"OUTLOOK\\AppData\\");
  // Checked before the restore, with the folder already set, to know whether the backup held an
  // NK2 file at all.
  const bool nk2 = !archive.Find(u"*.NK2").empty();
  RestoreSingleFile(run, archive, u"NICK", s.ZNUFiles.FNK2, true, title, u"*.NK2");
  // An NK2 file going from a version before 2010 into 2010 or later is flagged in the session for
  // import.
  if (nk2 && s.Cur() >= kOutlook2010 && s.BackupedVersion() < kOutlook2010) s.importNk2 = true;
  if (s.Cur() < kOutlook2010) return;
  SetElementFolder(run, archive, u"OUTLOOK\\AppData\\RoamCache\\");
  RestoreFolder(run, archive, u"NICK", s.LocalAppDataPath + u"Microsoft\\Outlook\\RoamCache\\",
                u"Fehler beim Wiederherstellen des Zwischenspeichers für die Autovervollständigung", title);
}

void RestoreTemplates(RestoreContext& run, RestoreArchive& archive) {
  // Older backups hold the templates directly below the element's folder.
  const bool withPath =
      !archive.Find(u"*.*").empty() &&
      std::any_of(archive.Reader().Entries().begin(), archive.Reader().Entries().end(),
                  [](const archive::EntryInfo& e) {
                    return text::StartsWithNoCase(e.name, u"OUTLOOK\\Templates\\Microsoft\\Templates\\");
                  });
  SetElementFolder(run, archive,
                   withPath ? u"OUTLOOK\\Templates\\Microsoft\\Templates\\" : u"OUTLOOK\\Templates\\");
  RestoreFolder(run, archive, u"Templates", run.session.AppDataPath + u"Microsoft\\Templates\\",
                u"Fehler beim Wiederherstellen der E-Mail Vorlagen", u"Wiederherstellen der E-Mail Vorlagen");
}

}  // namespace

void SetElementFolder(RestoreContext& run, RestoreArchive& archive, std::u16string_view folder) {
  archive.SetZipFolder(run.session.VerBackupFile > 4 ? std::u16string(folder) : std::u16string());
}

void RestoreOutlookElements(RestoreContext& run, RestoreArchive& archive, bool dataFilesOk) {
  const RestoreSession& s = run.session;
  const outlook::MailProfile& p = s.ZNUFiles;
  // Steps for one-file elements: skipped unless chosen, otherwise the folder is set, the file is
  // restored by its mask and Done is called.
  const auto single = [&](const char16_t* key, const char16_t* folder, const std::u16string& target,
                          const char16_t* title, const char16_t* mask) {
    if (!Chosen(run, key)) return;
    SetElementFolder(run, archive, folder);
    RestoreSingleFile(run, archive, key, target, false, title, mask);
    Done(run, archive);
  };
  // Only the outcome passed in as dataFilesOk is shown for this element.
  if (Chosen(run, u"Filter")) run.Picture(u"Filter", dataFilesOk ? 1 : 0);
  // The comma operator runs Done after each chosen step. The order of these lines is the order of
  // the restore and of its report.
  if (Chosen(run, u"Signaturen")) RestoreSignatures(run, archive), Done(run, archive);
  if (Chosen(run, u"OutlookToday")) RestoreOutlookToday(run, archive), Done(run, archive);
  if (Chosen(run, u"OutSymbol")) RestoreToolbar(run, archive), Done(run, archive);
  if (Chosen(run, u"Cats")) RestoreCategories(run, archive), Done(run, archive);
  single(u"Printer", u"OUTLOOK\\AppData\\", p.FDruckeinstellung, u"Wiederherstellen der Druckereinstellungen",
         u"OutlPrnt");
  if (Chosen(run, u"SRS")) RestoreSendReceive(run, archive), Done(run, archive);
  if (Chosen(run, u"NICK")) RestoreAutoComplete(run, archive), Done(run, archive);
  single(u"QuickParts", u"OUTLOOK\\QuickParts\\", p.FQuickParts,
         u"Wiederherstellen der Outlook Schnellbausteine", u"NormalEmail.dotm");
  single(u"VBAotm", u"OUTLOOK\\AppData\\", p.FVBAotm, u"Wiederherstellen der Makros und VBA-Programme",
         u"vbaproject.otm");
  single(u"RSS", u"OUTLOOK\\Feeds\\", p.FRSS, u"Wiederherstellen der RSS Feeds", u"*.obi");
  if (Chosen(run, u"Dicts")) {
    SetElementFolder(run, archive, u"OUTLOOK\\Dicts\\");
    RestoreFolder(run, archive, u"Dicts", s.AppDataPath,
                  u"Fehler beim Wiederherstellen der Benutzerwörterbücher",
                  u"Wiederherstellen der Benutzerwörterbücher");
    Done(run, archive);
  }
  if (Chosen(run, u"Templates")) RestoreTemplates(run, archive), Done(run, archive);
}

void RestoreOutlookOptions(RestoreContext& run, RestoreArchive& archive) {
  struct Option {
    const char16_t* key;
    const char16_t* title;
    std::vector<const char16_t*> files;
  };
  // Each option group lists its selection key, report title and registry files; ProgPrefs spans
  // six files.
  const Option options[] = {
      {u"ProgPrefs",
       u"Spielt Registry-Informationen für Programmeinstellungen ein.",
       {u"PREFS1.OLS", u"PREFS2.OLS", u"PREFS3.OLS", u"PREFS4.OLS", u"PREFS5.OLS", u"PREFS6.OLS"}},
      {u"OptEMail",
       u"Spielt Registry-Einstellungen für E-Mail-Optionen ein.",
       {u"OPT_EMAIL.OLS", u"OPT_EMAILMESSAGE.OLS"}},
      {u"OptCalPlaner",
       u"Spielt Registry-Einstellungen für Kalender- und Planeroptionen ein.",
       {u"OPT_CALPLAN.OLS"}},
      {u"OptTasks", u"Spielt Registry-Einstellungen für Aufgabenoptionen ein.", {u"OPT_TASKS.OLS"}},
      {u"OptContact", u"Spielt Registry-Einstellungen für Kontaktoptionen ein.", {u"OPT_CONTACT.OLS"}},
      {u"OptJournal", u"Spielt Registry-Einstellungen für Journaloptionen ein.", {u"OPT_JOURNAL.OLS"}},
      {u"OptNote", u"Spielt Registry-Einstellungen für Notizenoptionen ein.", {u"OPT_NOTE.OLS"}},
      {u"OptSearch", u"Spielt Registry-Einstellungen für Suchoptionen ein.", {u"OPT_SEARCH.OLS"}},
      {u"OptSecurity",
       u"Spielt Registry-Einstellungen für Vertrauensstellungscenter ein.",
       {u"OPT_SECURITY.OLS"}},
  };
  for (const Option& option : options) {
    if (!Chosen(run, option.key)) continue;
    run.Picture(option.key, 9);
    run.report.Separator();
    bool ok = true;
    // The call comes before && so every file of a group is tried even after a failure. A failing
    // PREFS2.OLS still lets PREFS3 to PREFS6 go in, but ok ends false.
    for (const char16_t* file : option.files)
      ok = RestoreRegistryFile(run, archive, option.key, option.title, true, file) && ok;
    // The group's picture replaces the ones RestoreRegistryFile set for each file.
    run.Picture(option.key, ok ? 1 : 0);
    Done(run, archive);
  }
}

}  // namespace zn::restore
