/*
 * Restores browser data from the settings archive: a Firefox pass first, then one pass per row of
 * kSteps. Each pass returns at once unless the session chose its key. It writes a titled report
 * section, checks that the browser is installed and its process is not running, runs the browser's
 * own restore from the archive, and records the outcome through Picture, the observer and the
 * report. Firefox pairs one backed-up profile with one local profile instead, and asks through
 * run.folders when either side has more than one. After each kSteps row the archive's zip folder
 * is reset, so the next step sees the whole archive again.
 */
#include "restore/BrowserElementRestores.h"

#include "archive/EntryName.h"
#include "backup/ArchiveMetadata.h"
#include "browsers/BrowserInstalled.h"
#include "browsers/BrowserRestore.h"
#include "browsers/ChromiumUserData.h"
#include "browsers/FirefoxProfiles.h"
#include "browsers/OperaLocations.h"
#include "outlook/ProcessPrimitives.h"
#include "restore/ElementRestores.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::restore {

namespace {

using browsers::BrowserResult;

// One row per browser that kSteps drives. The Edge row leaves process and folder null, and
// RestoreChromiumStep fills them in from the session's Edge flags. failure is wrapped by
// NotRestoredText only when it starts with "für "; other failure texts are shown as they stand.
struct BrowserStep {
  const char16_t* key;
  const char16_t* name;     // as the close message names it
  const char16_t* process;  // nullptr: Edge's, by its kind
  const char16_t* folder;   // nullptr: Edge's, by its kind
  const char16_t* title;
  const char16_t* failure;  // "für die ... Favoriten" goes into NotRestoredText
  const char16_t* missing;
  const char16_t* label;
};

// RestoreBrowserElements runs the rows in this order. Opera's title takes the Opera version number
// for its %s; every other title is formatted with the row's name.
const BrowserStep kSteps[] = {
    {u"Edge", u"Microsoft Edge", nullptr, nullptr, u"Wiederherstellen der %s Favoriten",
     u"für die Edge Favoriten",
     u"Microsoft Edge ist auf diesem System nicht vorhanden, so dass die gesicherten Daten nicht eingespielt "
     u"werden "
     u"können!",
     u"Microsoft Edge Favoriten nicht gefunden!"},
    {u"Opera", u"Opera", u"opera.exe", u"BROWSER\\Opera\\",
     u"Wiederherstellen der Opera %s Favoriten und Daten", u"für die Opera Favoriten",
     u"Opera ist auf diesem System nicht installiert, so dass die gesicherten Daten nicht eingespielt werden "
     u"konnten!",
     u"Opera ist nicht installiert..."},
    {u"Vivaldi", u"Vivaldi", u"Vivaldi.exe", u"BROWSER\\Vivaldi\\",
     u"Wiederherstellen der Vivaldi Lesezeichen und Daten",
     u"Die Vivaldi Daten konnten nicht eingespielt werden!",
     u"Vivaldi ist auf diesem System nicht installiert, so dass die gesicherten Daten nicht eingespielt "
     u"werden "
     u"konnten!",
     u"Vivaldi ist nicht installiert..."},
    {u"Chrome", u"Google Chrome", u"chrome.exe", u"BROWSER\\Chrome\\",
     u"Wiederherstellen der Chrome Favoriten", u"Fehler beim Wiederherstellen der Chrome Favoriten",
     u"Google Chrome ist auf diesem System nicht installiert, so dass die gesicherten Daten nicht "
     u"eingespielt werden "
     u"konnten!",
     u"Google Chrome ist nicht installiert..."},
    {u"Brave", u"Brave", u"brave.exe", u"BROWSER\\Brave\\",
     u"Wiederherstellen der Brave Lesezeichen und Daten",
     u"Die Brave Daten konnten nicht eingespielt werden!",
     u"Brave ist auf diesem System nicht installiert, so dass die gesicherten Daten nicht eingespielt werden "
     u"konnten!",
     u"Brave ist nicht installiert..."},
};

// Returns true only when the process is running. It then asks the user to close the browser and
// sets the key's picture to 0, and the caller skips the restore. When the process is not running
// it returns false and writes nothing.
bool StillRunning(RestoreContext& run, std::u16string_view key, std::u16string_view process,
                  std::u16string_view name) {
  if (!outlook::IsProcessRunning(run.platform.processControl, process)) return false;
  run.ReportAndShow(BrowserStillOpenText(name));
  run.Picture(key, 0);
  return true;
}

// Gives the report line that names the local data folder. Keys with no branch here, Edge among
// them, get an empty string, and the caller then adds no line. Vivaldi's lookup also takes the
// backup file's version.
std::u16string DataFolderLine(RestoreContext& run, std::u16string_view key) {
  auto& platform = run.platform;
  if (key == u"Opera") return browsers::OperaProfileFolder(platform, 0);
  if (key == u"Vivaldi")
    return browsers::ChromiumUserData(platform, browsers::ChromiumBrowser::Vivaldi,
                                      run.session.VerBackupFile);
  if (key == u"Chrome") return browsers::ChromiumUserData(platform, browsers::ChromiumBrowser::Chrome);
  if (key == u"Brave") return browsers::ChromiumUserData(platform, browsers::ChromiumBrowser::Brave);
  return {};
}

// Dispatches by key. An ArchiveError is written to the report with its message and file name and
// becomes kBrowserFailed. A key that matches no branch also becomes kBrowserFailed. Other
// exception types are not caught here.
BrowserResult RestoreOne(RestoreContext& run, RestoreArchive& archive, std::u16string_view key,
                         const std::u16string& folder) {
  auto& platform = run.platform;
  auto& reader = archive.Reader();
  try {
    if (key == u"Edge") return browsers::RestoreEdge(platform, reader, folder);
    if (key == u"Opera") return browsers::RestoreOpera(platform, reader, folder);
    if (key == u"Vivaldi")
      return browsers::RestoreVivaldi(platform, reader, folder, run.session.VerBackupFile);
    if (key == u"Chrome") return browsers::RestoreChrome(platform, reader, folder);
    if (key == u"Brave") return browsers::RestoreBrave(platform, reader, folder);
  } catch (const archive::ArchiveError& error) {
    run.report.Add(error.message() + u" " + error.fileName());
  }
  return browsers::kBrowserFailed;
}

void RestoreChromiumStep(RestoreContext& run, RestoreArchive& archive, const BrowserStep& step) {
  const RestoreSession& s = run.session;
  const bool edge = std::u16string_view(step.key) == u"Edge";
  // For the Edge row the session key comes from backup::EdgeStatusKey and depends on whether the
  // backup holds the Chromium-based Edge. The step still runs when "Edge" or "EdgeChrome" was
  // chosen directly.
  const std::u16string key = edge ? std::u16string(backup::EdgeStatusKey(s.bEdgeChromeInBackup)) : step.key;
  if (!s.Chosen(key) && !(edge && (s.Chosen(u"Edge") || s.Chosen(u"EdgeChrome")))) return;
  run.Picture(key, 9);
  // Every row except Edge gets a blank report line before its title.
  if (!edge) run.report.Add({});
  const std::u16string title =
      key == u"Opera" ? text::Format(step.title, {text::IntText(browsers::OperaVersion(run.platform))})
                      : text::Format(step.title, {step.name});
  run.report.Add(title);
  run.report.Separator();
  const std::u16string dataFolder = DataFolderLine(run, key);
  if (!dataFolder.empty()) run.report.Add(dataFolder);
  // The older Edge keeps its favourites elsewhere: nothing of the Chromium-based one goes there.
  if (edge && !s.bEdgeChromeInstalled) {
    run.report.Add(step.missing);
    run.observer.ElementAbsent(key, step.label);
    run.Picture(key, 3);
    return;
  }
  // Edge's process name comes from EdgeProcessName(true); the other rows use their table entry.
  const std::u16string process(step.process ? std::u16string(step.process)
                                            : std::u16string(browsers::EdgeProcessName(true)));
  if (StillRunning(run, key, process, step.name)) return;
  const std::u16string folder = step.folder
                                    ? std::u16string(step.folder)
                                    : (s.bEdgeChromeInBackup ? u"BROWSER\\EdgeChrome\\" : u"BROWSER\\Edge\\");
  SetElementFolder(run, archive, folder);
  const BrowserResult result = RestoreOne(run, archive, key, folder);
  // Clears the folder that SetElementFolder set, so the next row and later steps see the whole
  // archive again.
  archive.SetZipFolder({});
  // kBrowserNotFound is reported as an absent browser, not as a failure: the missing text is
  // written, ElementAbsent is called and the picture is set to 2.
  if (result == browsers::kBrowserNotFound) {
    run.report.Add(step.missing);
    run.observer.ElementAbsent(key, step.label);
    run.Picture(key, 2);
    return;
  }
  // Any result other than done or not found, including kBrowserFailed from RestoreOne, reports the
  // row's failure text and sets the picture to 0.
  if (result != browsers::kBrowserDone) {
    const std::u16string_view failure = step.failure;
    run.ReportAndShow(failure.starts_with(u"für ") ? NotRestoredText(failure) : std::u16string(failure));
  }
  run.Picture(key, result == browsers::kBrowserDone ? 1 : 0);
}

struct BackedUpFirefox {
  std::u16string caption;   // "Backup-Profil: " + name
  std::u16string folder;    // the entry's folder in the archive
  std::u16string database;  // the database entry's file name
};

// The backed-up profiles: their copied databases, else plain databases, else bookmark exports.
std::vector<BackedUpFirefox> BackedUpProfiles(RestoreContext& run, RestoreArchive& archive) {
  // The three names are tried in order, and the first name with any usable entry supplies every
  // profile. Plain places.sqlite files are therefore listed only when no _znt copy exists, and
  // bookmarks.html only when neither database name matched.
  std::vector<BackedUpFirefox> profiles;
  for (const char16_t* name : {u"places.sqlite_znt", u"places.sqlite", u"bookmarks.html"}) {
    for (size_t i : archive.Find(name)) {
      const archive::EntryInfo& entry = archive.Reader().Entries()[i];
      // Backups with VerBackupFile above 4 count only entries under BROWSER\Firefox\; older
      // backups take a matching file name from any folder.
      if (!text::StartsWithNoCase(entry.name, u"BROWSER\\Firefox\\") && run.session.VerBackupFile > 4)
        continue;
      const std::u16string folder(entry.StoredPath());
      // Drops the stored path's last character (its closing separator) and takes the bare name as
      // the default label. For example "BROWSER\Firefox\abc.default\" gives "abc.default".
      std::u16string label(archive::BareName(folder.substr(0, folder.size() ? folder.size() - 1 : 0)));
      // Walks Profile0, Profile1 and so on in the backup comment until a section has no Path. The
      // first section whose Path, with slashes turned into backslashes, has a last part that
      // occurs in the folder (case ignored) replaces the label with its decoded Name.
      for (int n = 0;; ++n) {
        const std::u16string section = u"Profile" + text::IntText(n);
        const std::u16string path =
            backup::DecodeCommentText(backup::ReadCommentValue(run.session.comment, section, u"Path"));
        if (path.empty()) break;
        std::u16string backslashed = path;
        std::replace(backslashed.begin(), backslashed.end(), u'/', u'\\');
        if (text::FindNoCase(folder, archive::BareName(backslashed)) == std::u16string::npos) continue;
        label = backup::DecodeCommentText(backup::ReadCommentValue(run.session.comment, section, u"Name"));
        break;
      }
      profiles.push_back({u"Backup-Profil: " + label, folder, name});
    }
    if (!profiles.empty()) break;
  }
  return profiles;
}

void RestoreFirefox(RestoreContext& run, RestoreArchive& archive) {
  const std::u16string key = u"Firefox";
  if (!run.session.Chosen(key)) return;
  run.Picture(key, 9);
  run.report.Add({});
  run.report.Add(text::Format(u"Wiederherstellen der %s Favoriten", {u"Mozilla Firefox"}));
  run.report.Separator();
  auto& platform = run.platform;
  // The path of the local profiles list, used below to read this computer's Firefox profile names.
  const std::u16string profilesIni = browsers::FirefoxProfilesIni(platform);
  if (!browsers::BrowserInstalled(platform, u"Firefox")) {
    run.report.Add(
        u"Mozilla Firefox ist auf diesem System nicht installiert, so dass die gesicherten Daten nicht "
        u"eingespielt werden konnten!\r\n");
    run.observer.ElementAbsent(key, u"Firefox ist nicht installiert...");
    run.Picture(key, 2);
    return;
  }
  if (StillRunning(run, key, u"firefox.exe", u"Mozilla Firefox")) return;
  // Writes the archive path to the report only when the full report is enabled.
  if (run.report.FullReport()) run.report.AddFull(u"FillDataInFirefoxDlg: " + run.session.archivePath);
  const std::vector<BackedUpFirefox> backedUp = BackedUpProfiles(run, archive);
  const std::vector<browsers::FirefoxProfileName> local =
      browsers::FirefoxProfileNames(platform, profilesIni);
  std::vector<std::u16string> backedUpCaptions, localCaptions;
  for (const auto& p : backedUp) backedUpCaptions.push_back(p.caption);
  for (const auto& p : local) localCaptions.push_back(u"Firefox-Profil: " + p.name);
  std::optional<std::pair<size_t, size_t>> pair;
  // With exactly one profile on each side they are paired without asking. With several on either
  // side the user pairs them through PairFirefoxProfiles. With none on either side, pair stays
  // empty.
  if (backedUp.size() == 1 && local.size() == 1)
    pair = {0, 0};
  else if (!backedUp.empty() && !local.empty())
    pair = run.folders.PairFirefoxProfiles(backedUpCaptions, localCaptions);
  // No pair, or an index out of range from the dialog, ends with picture 2 and nothing restored.
  if (!pair || pair->first >= backedUp.size() || pair->second >= local.size()) {
    run.Picture(key, 2);
    return;
  }
  const BackedUpFirefox& chosen = backedUp[pair->first];
  // Only the consistent copies of the databases come back; older backups' files are skipped.
  if (chosen.database != u"places.sqlite_znt") {
    run.Picture(key, 2);
    return;
  }
  run.report.Add(u"Wiederherstellen der Mozilla Firefox Lesezeichen und Logins");
  // Copies from the chosen profile's archive folder into the paired local profile's folder. Only
  // kBrowserDone counts as success.
  const BrowserResult result =
      browsers::RestoreFirefoxProfile(platform, archive.Reader(), chosen.folder, local[pair->second].folder);
  if (result == browsers::kBrowserDone)
    run.report.Add(u"Umbenennen der Firefox-Datenbank nach places.sqlite");
  else
    run.ReportAndShow(NotRestoredText(u"für die Mozilla Firefox Lesezeichen und Logins"));
  run.Picture(key, result == browsers::kBrowserDone ? 1 : 0);
}

}  // namespace

// The %s takes the browser's display name; the text asks the user to close that browser before its
// data can be restored.
std::u16string BrowserStillOpenText(std::u16string_view browser) {
  return text::Format(
      u"Schließen Sie bitte den Browser \"%s\"!\rDamit die Daten wiederhergestellt werden können, muss "
      u"dieses Programm geschlossen sein.",
      {std::u16string(browser)});
}

// Firefox runs first, then the kSteps rows in table order. Status({}) clears the status line when
// all of them are done.
void RestoreBrowserElements(RestoreContext& run, RestoreArchive& archive) {
  RestoreFirefox(run, archive);
  for (const BrowserStep& step : kSteps) RestoreChromiumStep(run, archive, step);
  run.Status({});
}

}  // namespace zn::restore
