#pragma once
// The account line of a restore ("E-Mail-Konten"): the accounts come from the staged profile
// (chosen elements), from "POP3.OLS" (a 1:1 image without program settings, or of Outlook 2000)
// or with the image itself; then their passwords follow.

#include "restore/RestoreArchive.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

// staged: the backed-up profile was staged; programSettingsOffered: the line of the general program
// settings is enabled. The inner settings archive is the archive in use. Without a staged profile
// the chosen accounts cannot come (picture 0); in mode WithoutOutlook nothing happens.
void RestoreMailAccounts(RestoreContext& run, RestoreArchive& archive, bool staged,
                         bool programSettingsOffered);

}  // namespace zn::restore
