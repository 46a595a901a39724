#pragma once
// The backed-up profile staged in the vendor key, from which the accounts and the data-file
// entries are carried over into the target profile. The key lives until the restore ends.

#include <string>
#include <string_view>

#include "restore/RestoreArchive.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

// Below HKEY_CURRENT_USER; the staged profile is this + "\" + the backed-up profile's name.
inline constexpr std::u16string_view kStagingRoot = u"Software\\Brightmoor Software\\zentrova\\Profiles";

// kStagingRoot + "\" + BackupedProfile.
std::u16string StagingProfileKey(const RestoreSession& session);

// Imports "PREFS1X1.OLS" of the inner settings archive (the current archive) below the staging
// root. False when the file is missing, cannot be read or names keys outside the backed-up
// profile.
bool StageProfile(RestoreContext& run, RestoreArchive& archive);

// Deletes the staging root with everything below it.
void RemoveStagedProfiles(platform::Platform& platform);

}  // namespace zn::restore
