#pragma once
// The overview of the backup card: one line per element the job saves, grouped, whose picture
// follows the run.

#include <string_view>
#include <vector>

#include "app/RunOverview.h"
#include "backup/BackupJob.h"
#include "backup/ElementTable.h"

namespace zn::app::wizard {

std::vector<RunOverviewLine> BuildOverview(const backup::BackupJob& job,
                                           const backup::ElementContext& context);

}  // namespace zn::app::wizard
