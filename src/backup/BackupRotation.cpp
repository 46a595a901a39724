/*
 * Finds the archives of one base name in a folder, sorts them by name and removes all but the last
 * few, each with its numbered volumes and its report file, reporting every removed archive and
 * volume.
 */
#include "backup/BackupRotation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "archive/EntryName.h"
#include "archive/VolumeNames.h"
#include "backup/BackupArchive.h"
#include "backup/ReportFile.h"
#include "text/Case.h"
#include "text/Format.h"

namespace zn::backup {

namespace {

// Read-only and hidden are cleared first so that those attributes do not block the removal; when
// Stat fails, the removal is still tried.
void RemoveFile(platform::FileSystem& files, const std::u16string& path) {
  if (auto info = files.Stat(path))
    files.SetAttributes(path, info->attributes & ~(platform::kAttrReadOnly | platform::kAttrHidden));
  files.RemoveFile(path);
}

void RemoveArchive(AfterRunContext& run, const std::u16string& folder, const std::u16string& name) {
  platform::FileSystem& files = run.platform.files;
  const std::u16string path = folder + name;
  const auto removed = [&](const std::u16string& file) {
    run.report.Add(text::Format(u"Entferne veraltete Sicherungsdatei %s", {archive::BareName(file)}));
  };
  RemoveFile(files, path);
  removed(path);
  // Volumes are numbered from 1 and looked for up to the first number that has no file.
  for (uint32_t n = 1;; ++n) {
    std::u16string volume = archive::VolumeName(path, n);
    if (!files.FileExists(volume)) break;
    RemoveFile(files, volume);
    removed(volume);
  }
  // The report file is removed without a report line.
  const std::u16string log = folder + ReportFileName(path);
  if (files.FileExists(log)) RemoveFile(files, log);
}

}  // namespace

// Example: unattended with keepBackups 0 and a setting of 5 gives 5; a setting of 0, or none,
// gives 3.
int BackupsToKeep(const RunState& state, std::optional<int> maxBackupsSetting) {
  if (state.unattended && state.keepBackups >= 1) return state.keepBackups;
  if (maxBackupsSetting && *maxBackupsSetting >= 1) return *maxBackupsSetting;
  return 3;
}

void RotateBackups(AfterRunContext& run, std::u16string_view folder, std::u16string_view baseName, int keep,
                   std::u16string_view keepPath) {
  const std::u16string dir(folder);
  std::vector<std::u16string> names;
  for (const auto& info : run.platform.files.List(dir, RotationMask(baseName))) {
    // Volumes ("….zentrova001") can match the mask through short names; only archives count.
    if (!info.IsFolder() && text::EndsWithNoCase(info.name, kArchiveExtension)) names.push_back(info.name);
  }
  std::sort(names.begin(), names.end(),
            [](const std::u16string& a, const std::u16string& b) { return text::CompareNoCase(a, b) < 0; });
  const size_t limit = static_cast<size_t>(std::max(keep, 1));
  // Names are in ascending case-insensitive order and the front ones go: with 5 names and keep 3,
  // indices 0 and 1 are removed. The archive at keepPath is skipped but still counted, so one more
  // than keep remains.
  for (size_t i = 0; i + limit < names.size(); ++i) {
    if (text::EqualsNoCase(dir + names[i], keepPath)) continue;
    RemoveArchive(run, dir, names[i]);
  }
}

}  // namespace zn::backup
