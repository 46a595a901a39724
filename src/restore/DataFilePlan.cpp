/*
 * Plans the ticked data files of the session before anything is written. For each ticked file,
 * PlanDataFiles decides whether it is the backed-up profile's default file, computes the target
 * path and the path the profile entries hold (PlanTarget), and finds its archive entry and size.
 * CheckDataFileSpace then totals the planned sizes per drive and compares each total with the
 * drive's free bytes. Linked files come from session.mLinkFileList, whose entries have the form
 * "X>Y": X is where the link pointed and Y is the link's own path, both compared with case
 * ignored.
 */
#include "restore/DataFilePlan.h"

#include <map>

#include "archive/EntryName.h"
#include "foundation/Paths.h"
#include "foundation/SizeFormat.h"
#include "foundation/WorkingFolders.h"
#include "text/Case.h"

namespace zn::restore {

namespace {

// Looks only at the bare name, so a dot in a folder name is ignored. The result is upper-cased
// with its dot: "C:\Mail\a.pst" gives ".PST", and a name without a dot gives an empty string.
std::u16string Extension(std::u16string_view path) {
  const std::u16string_view name = archive::BareName(path);
  const size_t dot = name.rfind(u'.');
  return dot == std::u16string_view::npos ? std::u16string() : text::Upper(name.substr(dot));
}

// Whether the comment's path (a link's target for a linked file) is the profile's entry.
bool IsFile(const RestoreSession& session, const std::u16string& commentPath,
            const std::u16string& profilePath) {
  // An empty profile path never matches. This matters when the staged profile had no default file:
  // PlanDataFiles then passes an empty string and no file becomes the default.
  if (profilePath.empty()) return false;
  const std::u16string entry = foundation::StripLongPathPrefix(profilePath, true);
  if (text::EqualsNoCase(commentPath, entry)) return true;
  // A linked file matches when an entry's X equals the comment's path and its Y equals the
  // profile's entry.
  for (const std::u16string& link : session.mLinkFileList) {
    const size_t arrow = link.find(u'>');
    if (arrow != std::u16string::npos &&
        text::EqualsNoCase(std::u16string_view(link).substr(0, arrow), commentPath) &&
        text::EqualsNoCase(std::u16string_view(link).substr(arrow + 1), entry))
      return true;
  }
  return false;
}

// Fills target and oldPath in a fixed order. Default-file handling comes first, then a search of
// the target profile's FDataFile, then link redirection and user-folder mapping. Two fallbacks
// follow: MailPath, and finally dataFolder, which overrides everything before it.
void PlanTarget(RestoreContext& run, DataFilePlan& plan) {
  const RestoreSession& s = run.session;
  const outlook::MailProfile& profile = s.ZNUFiles;
  const std::u16string& original = plan.item.path;
  if (plan.isDefault) {
    plan.oldPath = original;
    // Without a default store of its own, the profile's first file is another one.
    if (!profile.FDataFile.empty() && profile.FDefaultDataFile)
      plan.target = foundation::StripLongPathPrefix(profile.FDataFile.front(), false);
    else if (profile.FDataFile.empty())
      plan.target = foundation::StripLongPathPrefix(original, false);
    // A PST does not take the place of an OST default store, nor the other way round.
    if (!plan.target.empty() && Extension(original) != Extension(plan.target)) {
      // The extensions differ, so the target profile's default file becomes the old path and the
      // target is cleared for the search below. For example, an original a.ost against a default
      // b.pst gives oldPath b.pst and an empty target.
      plan.oldPath = plan.target;
      plan.target.clear();
    }
  }
  if (plan.target.empty()) {
    // When the target profile has a default file, FDataFile[0] is that file and the search skips
    // it. The first remaining entry whose stripped path equals the original (case ignored)
    // supplies both oldPath and target.
    const size_t first = profile.FDefaultDataFile ? 1 : 0;
    for (size_t i = first; i < profile.FDataFile.size(); ++i) {
      if (!text::EqualsNoCase(foundation::StripLongPathPrefix(profile.FDataFile[i], true), original))
        continue;
      plan.oldPath = profile.FDataFile[i];
      plan.target = foundation::StripLongPathPrefix(profile.FDataFile[i], false);
      break;
    }
  }
  std::u16string linkPath;
  for (const std::u16string& link : s.mLinkFileList) {
    const size_t arrow = link.find(u'>');
    // The search ends at the first entry without '>' or when there is no target yet.
    if (plan.target.empty() || arrow == std::u16string::npos) break;
    if (!text::EqualsNoCase(std::u16string_view(link).substr(0, arrow), plan.target)) continue;
    // A target equal to an entry's X is sent back to the link's own path Y. Y also becomes oldPath
    // at the end of this function.
    plan.linkTarget = plan.target;
    linkPath = link.substr(arrow + 1);
    plan.target = linkPath;
    break;
  }
  if (!plan.target.empty()) plan.target = MapUserFolders(s, plan.target);
  // With no target found, the target is MailPath followed directly by the original file's bare
  // name.
  if (plan.target.empty()) plan.target = profile.MailPath + std::u16string(archive::BareName(original));
  // A session dataFolder replaces every target computed above, including a link's own path.
  if (!s.dataFolder.empty()) plan.target = s.dataFolder + std::u16string(archive::BareName(original));
  // The profile entries of a file that was not in the target profile are those of the backup; a
  // linked file's entries name the link.
  if (plan.oldPath.empty()) plan.oldPath = original;
  if (!linkPath.empty()) plan.oldPath = linkPath;
}

}  // namespace

// Skips folder entries and compares only file names, case ignored. The first entry whose
// upper-cased stored path occurs inside the upper-cased folder of the original path is returned.
std::optional<size_t> FindDataFileEntry(const archive::ZipReader& backup, const std::u16string& original) {
  const std::u16string_view name = archive::BareName(original);
  const std::u16string folder = text::Upper(archive::FolderPart(original));
  const auto& entries = backup.Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].folder || !text::EqualsNoCase(entries[i].FileName(), name)) continue;
    if (folder.find(text::Upper(entries[i].StoredPath())) != std::u16string::npos) return i;
  }
  return std::nullopt;
}

std::u16string DataFileCaption(std::u16string_view path, std::optional<uint64_t> size, char16_t decimal) {
  std::u16string caption(archive::BareName(path));
  // A size is shown only when it is given; the compact format uses the decimal separator passed
  // in.
  if (size) caption += u" (" + foundation::FormatSizeCompact(static_cast<int64_t>(*size), decimal) + u")";
  return caption;
}

std::vector<DataFilePlan> PlanDataFiles(RestoreContext& run, const archive::ZipReader& backup,
                                        const std::optional<std::u16string>& stagedDefault) {
  std::vector<DataFilePlan> plans;
  for (const DataFileItem& item : run.session.dataFiles) {
    if (!item.ticked) continue;
    DataFilePlan plan;
    plan.item = item;
    // A nullopt stagedDefault makes comment item 0 the default. An empty string makes IsFile
    // return false, so no file is the default.
    plan.isDefault = !stagedDefault ? item.index == 0 : IsFile(run.session, item.path, *stagedDefault);
    PlanTarget(run, plan);
    plan.entry = FindDataFileEntry(backup, item.path);
    if (plan.entry) plan.size = backup.Entries()[*plan.entry].size;
    // Such a plan still keeps its target, so PointProfileAt later rewrites the profile's path even
    // though nothing is extracted.
    plan.skipOst = run.session.bNoOstFilesInBackup && Extension(plan.target) == u".OST";
    plans.push_back(std::move(plan));
  }
  return plans;
}

std::vector<SpaceShortage> CheckDataFileSpace(platform::Platform& platform,
                                              const std::vector<DataFilePlan>& plans) {
  // Drives are upper-cased map keys, so "c:" and "C:" add into one total.
  std::map<std::u16string, uint64_t> needed;
  for (const DataFilePlan& plan : plans) {
    // Plans with no archive entry, and skipped OST files, need no space.
    if (plan.entry && !plan.skipOst) needed[text::Upper(foundation::DrivePart(plan.target))] += plan.size;
  }
  std::vector<SpaceShortage> shortages;
  for (const auto& [drive, bytes] : needed) {
    if (bytes == 0) continue;
    if (!foundation::DriveAvailable(platform, drive)) {
      // An unreachable drive is reported with freeBytes -1 and is not asked for its free space.
      shortages.push_back({drive, -1, bytes});
      continue;
    }
    const uint64_t free = platform.volumes.FreeBytes(foundation::WithBackslash(drive));
    // A shortage is recorded only when the need exceeds the free bytes; an exact fit passes.
    if (bytes > free) shortages.push_back({drive, static_cast<int64_t>(free), bytes});
  }
  return shortages;
}

}  // namespace zn::restore
