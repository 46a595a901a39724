#pragma once
// The 1:1 profile image: the backed-up profile ("PREFS1X1.OLS") and the whole Outlook key
// ("PREF_O1x1.OLS") imported as they were saved, moved to the version in use, and the profile made
// the default one.

#include "restore/RestoreArchive.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

void ImportProfileImage(RestoreContext& run, RestoreArchive& archive);

}  // namespace zn::restore
