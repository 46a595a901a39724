/*
 * Derives the report's file name from the archive's and writes the run's report as UTF-16 into the
 * first folder that accepts it.
 */
#include "backup/ReportFile.h"

#include "archive/EntryName.h"
#include "text/Utf.h"

namespace zn::backup {

std::u16string ReportFileName(std::u16string_view archivePath) {
  std::u16string name(archive::BareName(archivePath));
  // Only the last extension is cut: "Profil.zip" gives "Profil.log", and a name without a dot just
  // gets ".log".
  auto dot = name.rfind(u'.');
  if (dot != std::u16string::npos) name.erase(dot);
  return name + u".log";
}

std::u16string SaveReport(AfterRunContext& run, std::u16string_view archivePath) {
  const std::string bytes = text::Utf16FileBytes(run.report.Text());
  const std::u16string name = ReportFileName(archivePath);
  for (const std::u16string* folder : {&run.state.backupFolder, &run.state.tempFolder}) {
    if (folder->empty()) continue;
    // The folder is joined to the name directly, so it is expected to end with a backslash.
    std::u16string path = *folder + name;
    if (run.platform.files.WriteAll(path, bytes) == 0) return path;
  }
  return {};
}

}  // namespace zn::backup
