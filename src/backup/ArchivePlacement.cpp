#include "backup/ArchivePlacement.h"

#include <string>
#include <vector>

#include "archive/ArchiveError.h"
#include "archive/EntryName.h"
#include "archive/VolumeNames.h"
#include "backup/DriveWait.h"
#include "foundation/Paths.h"
#include "foundation/SizeFormat.h"
#include "text/Case.h"
#include "text/Format.h"

namespace zn::backup {

namespace {

// The archive's files, volumes first: the archive's own name appears last in the target.
std::vector<std::u16string> SetFiles(platform::FileSystem& files, std::u16string_view archivePath) {
  std::vector<std::u16string> paths;
  for (uint32_t n = 1;; ++n) {
    std::u16string volume = archive::VolumeName(archivePath, n);
    if (!files.FileExists(volume)) break;
    paths.push_back(std::move(volume));
  }
  paths.emplace_back(archivePath);
  return paths;
}

void ReportStillAt(AfterRunContext& run, std::u16string_view source) {
  run.report.Add(source);
  run.report.Add(text::Format(u"Die Sicherungsdatei befindet sich noch unter %s !", {source}));
  run.state.IsBackupOkay = false;
}

bool SpaceFor(AfterRunContext& run, std::u16string_view targetFolder, uint64_t size) {
  const std::u16string drive = foundation::DrivePart(targetFolder);
  while (run.platform.volumes.FreeBytes(targetFolder) < size) {
    std::u16string question = text::Format(
        u"Die %s große Sicherungsdatei kann aufgrund fehlenden Speicherplatzes nicht auf das Laufwerk %s "
        u"verschoben "
        u"werden.\r\n\r\nStellen Sie sicher, dass genügend Platz vorhanden ist und klicken Sie auf "
        u"WIEDERHOLEN.",
        {foundation::FormatSize(static_cast<int64_t>(size), run.platform.locale.DecimalSeparator()), drive});
    int answer = foundation::ShowMessageBox(run.platform.prompter, question, foundation::kProductName,
                                            foundation::kMsgWarning, foundation::kBtnRetryCancel);
    if (answer != platform::kIdRetry) return false;
  }
  return true;
}

// Moves or copies every file; on a failure the files already placed are taken back, so the set
// stays whole in one folder.
bool Transfer(platform::FileSystem& files, const std::vector<std::u16string>& sources,
              std::u16string_view targetFolder, bool copy) {
  std::vector<std::pair<std::u16string, std::u16string>> done;
  for (const auto& from : sources) {
    std::u16string to = std::u16string(targetFolder) + std::u16string(archive::BareName(from));
    bool ok = copy ? files.CopyTo(from, to, true) : files.Rename(from, to, true);
    if (ok) {
      done.emplace_back(from, std::move(to));
      continue;
    }
    for (const auto& [placedFrom, placedTo] : done) {
      if (copy)
        files.RemoveFile(placedTo);
      else
        files.Rename(placedTo, placedFrom, true);
    }
    return false;
  }
  return true;
}

}  // namespace

uint64_t ArchiveSetSize(platform::FileSystem& files, std::u16string_view archivePath) {
  uint64_t size = 0;
  for (const auto& path : SetFiles(files, archivePath))
    if (auto info = files.Stat(path)) size += info->size;
  return size;
}

bool PlaceArchive(AfterRunContext& run, std::u16string_view source, std::u16string_view targetFolder,
                  bool copy) {
  if (text::EqualsNoCase(archive::FolderPart(source), targetFolder)) return true;
  if (!WaitForDrive(run.platform, targetFolder)) {
    run.report.Add(source);
    run.report.Add(text::Format(
        u"Das Laufwerk %s ist nicht bereit!\r\n\r\nDie Sicherungsdatei befindet sich noch unter %s !",
        {foundation::DrivePart(targetFolder), source}));
    run.state.IsBackupOkay = false;
    return false;
  }
  platform::FileSystem& files = run.platform.files;
  if (!SpaceFor(run, targetFolder, ArchiveSetSize(files, source))) {
    ReportStillAt(run, source);
    return false;
  }
  run.observer.Status(u"Bitte warten. Sicherungsdatei wird abgelegt...");
  if (!Transfer(files, SetFiles(files, source), targetFolder, copy)) {
    run.report.Add(u"Fehler! Systemmeldung: " + archive::ErrorText(archive::ErrorCode::WriteFailed));
    run.Tell(
        text::Format(u"Die Sicherungsdatei %s kann nicht in ihren endgültigen Backupordner %s verschoben "
                     u"werden.\r\nMöglicherweise ist nicht genügend freier Speicherplatz vorhanden!",
                     {archive::BareName(source), targetFolder}));
    ReportStillAt(run, source);
    return false;
  }
  run.report.Add(
      text::Format(copy ? u"Sicherungsdatei wurde zusätzlich in den 2. Backupordner \"%s\" kopiert..."
                        : u"Sicherungsdatei wurde in den Backupordner \"%s\" verschoben...",
                   {targetFolder}));
  return true;
}

}  // namespace zn::backup
