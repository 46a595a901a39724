#pragma once
// The overview of the backup card: one line per element the job saves, grouped, whose picture
// follows the run.

#include <string_view>
#include <vector>

#include "app/backupwizard/WizardViewState.h"
#include "backup/BackupJob.h"
#include "backup/ElementTable.h"

namespace zn::app::wizard {

std::vector<OverviewLine> BuildOverview(const backup::BackupJob& job, const backup::ElementContext& context);

// Sets the picture of the line of that status key (an absent source disables the line); a key
// without a line is ignored.
void SetPicture(std::vector<OverviewLine>& lines, std::u16string_view key, int picture);

// The text that replaces the caption of the line of that status key when its source is missing.
void SetAbsentText(std::vector<OverviewLine>& lines, std::u16string_view key, std::u16string_view text);

// Lines whose element is done (saved, failed or absent).
int DoneLines(const std::vector<OverviewLine>& lines);

}  // namespace zn::app::wizard
