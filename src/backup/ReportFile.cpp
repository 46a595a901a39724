#include "backup/ReportFile.h"

#include "archive/EntryName.h"

namespace zn::backup {

std::u16string ReportFileName(std::u16string_view archivePath) {
  std::u16string name(archive::BareName(archivePath));
  auto dot = name.rfind(u'.');
  if (dot != std::u16string::npos) name.erase(dot);
  return name + u".log";
}

std::string Utf16FileBytes(std::u16string_view text) {
  std::string bytes("\xFF\xFE", 2);
  bytes.reserve(2 + text.size() * 2);
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

std::u16string SaveReport(AfterRunContext& run, std::u16string_view archivePath) {
  const std::string bytes = Utf16FileBytes(run.report.Text());
  const std::u16string name = ReportFileName(archivePath);
  for (const std::u16string* folder : {&run.state.backupFolder, &run.state.tempFolder}) {
    if (folder->empty()) continue;
    std::u16string path = *folder + name;
    if (run.platform.files.WriteAll(path, bytes) == 0) return path;
  }
  return {};
}

}  // namespace zn::backup
