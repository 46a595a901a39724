/*
 * Restores two elements kept in their own inner archives of the backup: Internet Explorer's
 * favourites and the user's own files. Each reopens the backup, switches to its inner archive,
 * extracts into a folder of the user and sets its picture to 1 only when files came back without a
 * failure. The own files are picked by a list from the session or from the list entry of the
 * backup.
 */
#include <algorithm>

#include "archive/EntryName.h"
#include "backup/BackupArchive.h"
#include "backup/OwnFilesListFile.h"
#include "foundation/Paths.h"
#include "restore/ElementRestores.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::restore {

namespace {

// The favourites that are there go to the recycle bin; false when some of them stay.
bool DeleteFavorites(RestoreContext& run, const std::u16string& folder) {
  bool all = true;
  for (const auto& entry : run.platform.files.List(folder, u"*"))
    all = run.platform.shell.DeleteToRecycleBin(folder + entry.name) && all;
  return all;
}

std::vector<std::u16string> OwnFilesList(RestoreContext& run, RestoreArchive& archive) {
  const std::vector<size_t> found = archive.Find(backup::kOwnFilesListEntry);
  // A missing list entry, or one that cannot be read, gives an empty list, and the step is then
  // skipped without a report.
  if (found.empty()) return {};
  try {
    return backup::OwnFilesListNames(archive.Reader().ReadToMemory(found.front()), run.platform.codePage);
  } catch (const archive::ArchiveError&) {
    return {};
  }
}

}  // namespace

void RestoreFavorites(RestoreContext& run, RestoreArchive& archive) {
  if (!run.session.Chosen(u"IE")) return;
  // When the backup or its inner archive cannot be opened, neither the report nor the picture
  // changes.
  if (!archive.ReopenBackup() || !archive.UseInnerArchive(backup::kFavoritesArchive)) return;
  run.Picture(u"IE", 9);
  run.report.Separator();
  run.report.Add(text::Format(u"Wiederherstellen der %s Favoriten", {u"Internet Explorer"}));
  std::u16string folder = run.platform.folders.Path(platform::ShellFolder::Favorites);
  if (folder.empty()) folder = run.session.UserProfileFolder + u"Favorites";
  folder = foundation::WithBackslash(folder);
  if (run.session.deleteFavorites) {
    run.report.Add(text::Format(u"Vorhandene %s Favoriten werden gelöscht.", {u"Internet Explorer"}));
    // Failing to clear is not fatal: the backed-up favourites are then added to what remains.
    if (!DeleteFavorites(run, folder))
      run.ShowError(
          u"Es konnten nicht alle bestehenden Favoriten gelöscht werden! Die gesicherten Favoriten werden "
          u"deshalb hinzugefügt.");
  }
  run.platform.files.MakeFolders(folder);
  std::vector<size_t> all(archive.Reader().Entries().size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = i;
  const Extracted extracted = archive.Extract(all, folder, true);
  if (extracted.files == 0 || extracted.failed) {
    run.ShowError(text::Format(u"Fehler beim Entpacken der %s Favoriten!", {u"Internet Explorer"}));
    run.report.Add(u"Fehler beim Entpacken der IE-Favoriten!");
  }
  run.Picture(u"IE", extracted.files > 0 && !extracted.failed ? 1 : 0);
  run.Status({});
}

// The list names the stored files exactly: they are matched as names, never as masks, so that no
// character of a name selects other files.
void RestoreOwnFiles(RestoreContext& run, RestoreArchive& archive) {
  const RestoreSession& s = run.session;
  if (s.ignoreOwnFiles || !archive.ReopenBackup()) return;
  // The list is read while the outer backup is open, before switching to the files archive; a list
  // in the session takes precedence.
  std::vector<std::u16string> list = s.ownFiles.empty() ? OwnFilesList(run, archive) : s.ownFiles;
  if (list.empty() || !archive.UseInnerArchive(backup::kFilesArchive)) return;
  run.Picture(u"OwnFiles", 9);
  run.report.Separator();
  run.report.Add(u"Wiederherstellen der Eigenen Dateien");
  for (auto& name : list)
    if (!name.empty() && name.front() == u'\\') name.erase(0, 1);
  std::vector<size_t> chosen;
  const auto& entries = archive.Reader().Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (std::any_of(list.begin(), list.end(),
                    [&](const auto& name) { return text::EqualsNoCase(entries[i].name, name); }))
      chosen.push_back(i);
  }
  const Extracted extracted = archive.Extract(chosen, s.PersonalPath, true);
  // The count is reported even when some files failed; the picture then still shows 0.
  if (extracted.files > 0)
    run.report.Add(text::Format(u"Es wurden insgesamt %s Dateien erfolgreich wieder eingespielt.",
                                {text::IntText(static_cast<int64_t>(extracted.files))}));
  else
    run.report.Add(u"Fehler: Es wurden keine, der gewählten Dateien eingespielt!");
  run.Picture(u"OwnFiles", extracted.files > 0 && !extracted.failed ? 1 : 0);
  run.Status({});
}

}  // namespace zn::restore
