/*
 * Restores the Office elements chosen in the session from the inner settings archive. Each file
 * step first points the archive at the element's folder and then uses the shared single-file,
 * folder or registry-file restores. Done afterwards clears the status and that folder, so that no
 * later step inherits it. Word and Excel settings come from registry files. OneNote uses both
 * kinds, and it replaces its cache and backup folders only when the backup holds them.
 */
#include <algorithm>

#include "foundation/Paths.h"
#include "foundation/RegistryHelpers.h"
#include "outlook/OfficeKeys.h"
#include "restore/ElementRestores.h"
#include "restore/FileRestores.h"
#include "restore/RegistryFileRestore.h"
#include "text/Format.h"

namespace zn::restore {

namespace {

void Done(RestoreContext& run, RestoreArchive& archive) {
  run.Status({});
  // Without this reset the element folder would stay set on the archive for the next step.
  archive.SetZipFolder({});
}

// The proofing lists go into the Office folder without their folders, only when Office has one.
void RestoreProofingLists(RestoreContext& run, RestoreArchive& archive) {
  // Unlike the other targets this lies in roaming app data, and it must already exist.
  const std::u16string folder = run.session.AppDataPath + u"Microsoft\\Office\\";
  SetElementFolder(run, archive, u"OFFICE\\AutoCorrect\\");
  run.Picture(u"Office", 9);
  run.report.Add({});
  run.report.Add(u"Wiederherstellen der Office Korrekturlisten und Einstellungen");
  // A missing Office folder gives picture 0 before anything is looked up.
  if (!run.platform.files.FolderExists(folder)) {
    run.report.Add(u"Kein Office-Verzeichnis gefunden!");
    run.Picture(u"Office", 0);
    return;
  }
  std::vector<size_t> chosen;
  // Find searches the whole archive, so matches are kept only below the element's folder (compared
  // with case here); with no folder every match counts.
  for (const char16_t* mask : {u"*.acl", u"*.pip"})
    for (size_t i : archive.Find(mask))
      if (archive.ZipFolder().empty() || archive.Reader().Entries()[i].name.starts_with(archive.ZipFolder()))
        chosen.push_back(i);
  // No matching entry gives picture 2 without an error.
  if (chosen.empty()) {
    run.Picture(u"Office", 2);
    return;
  }
  const Extracted extracted = archive.Extract(chosen, folder, false);
  if (extracted.files == 0) run.ReportAndShow(NotRestoredText(u"für die Korrekturlisten und Einstellungen"));
  run.Picture(u"Office", extracted.files > 0 ? 1 : 0);
}

void RestoreBuildingBlocks(RestoreContext& run, RestoreArchive& archive) {
  const std::u16string templates = run.session.AppDataPath + u"Microsoft\\Templates\\";
  const std::u16string_view title =
      u"Wiederherstellen der Word Schnellbausteine / Autotexte und Formatvorlagen";
  SetElementFolder(run, archive, u"OFFICE\\QuickParts\\");
  // Normal.dotm goes into Templates under its own name; both calls share the "WQParts" picture,
  // which the folder call sets last.
  RestoreSingleFile(run, archive, u"WQParts", templates + u"Normal.dotm", false, title, u"Normal.dotm");
  SetElementFolder(run, archive, u"OFFICE\\BuildingBlocks\\");
  RestoreFolder(run, archive, u"WQParts", run.session.AppDataPath + u"Microsoft\\Document Building Blocks\\",
                u"Fehler beim Wiederherstellen der Word Schnellbausteine", title);
}

// OneNote's cache and backups are replaced: what is there goes to the recycle bin first.
void RestoreOneNote(RestoreContext& run, RestoreArchive& archive) {
  const RestoreSession& s = run.session;
  RestoreRegistryFile(run, archive, u"OneNote", u"Spielt Registry-Einstellungen für OneNote Notizbücher ein.",
                      true, u"ONENOTE.OLS");
  foundation::RegistryHelpers reg(run.platform.registry, run.platform.system);
  // A version "16" gives the folder part "16.0".
  const std::u16string version = s.cur + u".0";
  const std::u16string fallback = s.LocalAppDataPath + u"Microsoft\\OneNote\\" + version + u"\\";
  // A folder named under Office's registry key is expanded; when none is set, the version folder
  // in local app data is used.
  const auto folderOf = [&](std::u16string_view key, std::u16string_view value) {
    const std::u16string path =
        reg.ReadString(foundation::kRootCurrentUser, outlook::OfficeKey(s.cur, key), value);
    return path.empty() ? fallback : foundation::ExpandPath(run.platform.system, path, true);
  };
  const std::u16string backups = folderOf(u"OneNote\\Options\\Paths", u"BackupFolderPath");
  const std::u16string cache = folderOf(u"OneNote\\General", u"CachePath");
  // Only what the backup brings again is replaced.
  const auto holds = [&](std::u16string_view zipFolder) {
    const auto& entries = archive.Reader().Entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& e) { return e.name.starts_with(zipFolder); });
  };
  for (const auto& [folder, zipFolder] :
       {std::pair{backups, u"OFFICE\\OneNoteBackup\\"}, std::pair{cache, u"OFFICE\\OneNoteCache\\"}}) {
    // Clearing comes before the extraction, and only for a folder whose part the backup holds;
    // each entry that is moved is reported.
    if (!holds(zipFolder)) continue;
    for (const auto& entry : run.platform.files.List(folder, u"*")) {
      if (run.platform.shell.DeleteToRecycleBin(folder + entry.name))
        run.report.Add(
            text::Format(u"Ordner %s wurde in Windows-Papierkorb verschoben.", {folder + entry.name}));
    }
  }
  // The notebooks go into Documents and the preferences into the roaming version folder.
  const std::pair<const char16_t*, std::u16string> parts[] = {
      {u"OFFICE\\OneNote\\", s.PersonalPath},
      {u"OFFICE\\OneNoteBackup\\", backups},
      {u"OFFICE\\OneNoteCache\\", cache},
      {u"OFFICE\\OneNotePrefs\\", s.AppDataPath + u"Microsoft\\OneNote\\" + version + u"\\"}};
  const char16_t* titles[] = {u"Wiederherstellen der OneNote Notizbücher",
                              u"Wiederherstellen der OneNote Cache- und Sicherungsdateien",
                              u"Wiederherstellen der OneNote Cache- und Sicherungsdateien",
                              u"Wiederherstellen der OneNote Einstellungen"};
  // titles lines up with parts by index; every call sets the shared "OneNote" picture again, so
  // the last part's call decides it.
  for (size_t i = 0; i < std::size(parts); ++i) {
    SetElementFolder(run, archive, parts[i].first);
    RestoreFolder(run, archive, u"OneNote", parts[i].second, NotRestoredText(titles[i]), titles[i]);
  }
}

}  // namespace

void RestoreOfficeElements(RestoreContext& run, RestoreArchive& archive) {
  const RestoreSession& s = run.session;
  // Each element runs only when it is chosen in the session, and always in this fixed order.
  const auto chosen = [&](std::u16string_view key) { return s.Chosen(key); };
  // The comma runs Done after the step, inside the same if.
  if (chosen(u"Office")) RestoreProofingLists(run, archive), Done(run, archive);
  if (chosen(u"QuickStyles")) {
    SetElementFolder(run, archive, u"OFFICE\\QuickStyles\\");
    // rename is false, so every .dotx file keeps its own name in the Quickstyles folder.
    RestoreSingleFile(run, archive, u"QuickStyles", s.AppDataPath + u"Microsoft\\Quickstyles\\", false,
                      u"Wiederherstellen der Schnellformatvorlagen-Sätze", u"*.dotx");
    Done(run, archive);
  }
  struct Folder {
    const char16_t* key;
    const char16_t* zipFolder;
    std::u16string target;
    const char16_t* title;
    const char16_t* error;
  };
  // Ribbons and IconBars both land in the Office folder of local app data.
  const Folder folders[] = {
      {u"Forms", u"OFFICE\\Forms\\", s.LocalAppDataPath + u"Microsoft\\Forms\\",
       u"Wiederherstellen der benutzerdefinierten Formulare",
       u"Fehler beim Wiederherstellen der benutzerdefinierten Formulare"},
      {u"IconBars", u"OFFICE\\IconBars\\", s.LocalAppDataPath + u"Microsoft\\Office\\",
       u"Wiederherstellen der Office Schnellzugriffsleisten",
       u"Fehler beim Wiederherstellen der Office Schnellzugriffsleisten"},
      {u"Ribbons", u"OFFICE\\Ribbons\\", s.LocalAppDataPath + u"Microsoft\\Office\\",
       u"Wiederherstellen der Office Schnellzugriffsleisten & Menübänder (Ribbons)",
       u"Fehler beim Wiederherstellen der Office Schnellzugriffsleisten & Menübänder (Ribbons)"},
  };
  for (const Folder& f : folders) {
    if (!chosen(f.key)) continue;
    SetElementFolder(run, archive, f.zipFolder);
    RestoreFolder(run, archive, f.key, f.target, f.error, f.title);
    Done(run, archive);
  }
  if (chosen(u"WQParts")) RestoreBuildingBlocks(run, archive), Done(run, archive);
  if (chosen(u"OneNote")) RestoreOneNote(run, archive), Done(run, archive);
  if (chosen(u"WordPrefs"))
    RestoreRegistryFile(run, archive, u"WordPrefs",
                        u"Spielt Registry-Einstellungen für Word-Einstellungen ein.", true, u"WORD.OLS");
  if (chosen(u"ExcelPrefs"))
    RestoreRegistryFile(run, archive, u"ExcelPrefs",
                        u"Spielt Registry-Einstellungen für Excel-Einstellungen ein.", true, u"EXCEL.OLS");
  if (chosen(u"Jumplists")) {
    const std::u16string recent = s.AppDataPath + u"Microsoft\\Windows\\Recent\\";
    // Both jump-list parts go below Recent and set the "Jumplists" picture; Done runs once after
    // both.
    for (const auto& [zipFolder, target] :
         {std::pair{u"WINDOWS\\Jumplists\\Automatic\\", u"AutomaticDestinations\\"},
          std::pair{u"WINDOWS\\Jumplists\\Custom\\", u"CustomDestinations\\"}}) {
      SetElementFolder(run, archive, zipFolder);
      RestoreFolder(run, archive, u"Jumplists", recent + target,
                    u"Fehler beim Wiederherstellen der Taskbar Sprunglisten",
                    u"Wiederherstellen der Taskbar Sprunglisten");
    }
    Done(run, archive);
  }
}

}  // namespace zn::restore
