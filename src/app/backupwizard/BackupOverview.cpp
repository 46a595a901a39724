#include "app/backupwizard/BackupOverview.h"

namespace zn::app::wizard {
std::vector<OverviewLine> BuildOverview(const backup::BackupJob& job, const backup::ElementContext& context) {
  std::vector<OverviewLine> lines;
  for (const auto& element : backup::ElementTable()) {
    if (!job.Has(std::u16string(element.checkBox))) continue;
    std::u16string key(backup::StatusKeyFor(element, context));
    if (element.checkBox == u"CBSave6") key = u"IE";
    if (key.empty()) continue;
    lines.push_back({key});
  }
  if (!job.ownFiles.empty()) lines.push_back({u"OwnFiles"});
  if (!job.dataFiles.empty()) {
    lines.push_back({u"DataFiles"});
    if (job.outlookVersion > 9) lines.push_back({u"Filter"});
    if (job.outlookVersion > 11 && !job.Has(u"CBSave7")) lines.push_back({u"Cats"});
  }
  return lines;
}

void SetPicture(std::vector<OverviewLine>& lines, std::u16string_view key, int picture) {
  for (auto& line : lines) {
    if (line.key != key) continue;
    line.picture = picture;
    line.enabled = picture != 2;  // the source is absent here
  }
}

void SetAbsentText(std::vector<OverviewLine>& lines, std::u16string_view key, std::u16string_view text) {
  for (auto& line : lines)
    if (line.key == key) line.absentText = text;
}

int DoneLines(const std::vector<OverviewLine>& lines) {
  int done = 0;
  for (const auto& line : lines)
    if (line.picture >= 0 && line.picture != 9) ++done;
  return done;
}

}  // namespace zn::app::wizard
