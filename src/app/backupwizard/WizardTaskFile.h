#pragma once
// The task file (and the per-profile selection file, same layout) of the wizard's selection.

#include "app/backupwizard/WizardSelection.h"
#include "automation/TaskFile.h"
#include "platform/Platform.h"

namespace zn::app::wizard {

// allDataFiles: "beim automatisierten Backup immer alle aktiven Datendateien sichern" ticked and
// shown; otherwise every ticked data file under its position in the list. closeEdge: "EDG_CLOSE".
// Folders with environment variables expanded; the second folder and "Prefs" from the settings.
automation::TaskFile WizardTaskFile(platform::Platform& platform, const WizardSelection& selection,
                                    bool allDataFiles, bool closeEdge);

}  // namespace zn::app::wizard
