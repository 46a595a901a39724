/*
 * Lists the overview lines of a backup run: a status key for each checked element, then lines for
 * own files and for data files with their version-dependent extras.
 */
#include "app/backupwizard/BackupOverview.h"

namespace zn::app::wizard {
std::vector<RunOverviewLine> BuildOverview(const backup::BackupJob& job,
                                           const backup::ElementContext& context) {
  std::vector<RunOverviewLine> lines;
  for (const auto& element : backup::ElementTable()) {
    if (!job.Has(std::u16string(element.checkBox))) continue;
    std::u16string key(backup::StatusKeyFor(element, context));
    // CBSave6 always gets a fixed key, so it yields a line even when the table gives it none.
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

}  // namespace zn::app::wizard
