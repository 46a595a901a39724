/*
 * Collects the run's report lines, passing each memo line to the observer as soon as it is added,
 * and joins either list into CR LF text on request.
 */
#include "backup/BackupReport.h"

namespace zn::backup {

void BackupReport::Add(std::u16string_view line) {
  lines_.emplace_back(line);
  observer_.ReportLine(line);
}

void BackupReport::AddFull(std::u16string_view line) {
  if (fullReport_) fullLines_.emplace_back(line);
}

namespace {

// An empty list gives an empty string.
std::u16string Joined(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const auto& line : lines) {
    text += line;
    text += u"\r\n";
  }
  return text;
}

}  // namespace

std::u16string BackupReport::Text() const {
  return Joined(lines_);
}

std::u16string BackupReport::FullReportText() const {
  return Joined(fullLines_);
}

}  // namespace zn::backup
