#include "backup/BackupReport.h"

namespace zn::backup {

void BackupReport::Add(std::u16string_view line) {
  lines_.emplace_back(line);
  observer_.ReportLine(line);
}

void BackupReport::AddFull(std::u16string_view line) {
  if (fullReport_) fullLines_.emplace_back(line);
}

std::u16string BackupReport::Text() const {
  std::u16string text;
  for (const auto& line : lines_) {
    text += line;
    text += u"\r\n";
  }
  return text;
}

}  // namespace zn::backup
