/*
 * Copies the backed-up profile from the settings archive into a staging key below
 * HKEY_CURRENT_USER. The file is read, checked against the profile's allowed keys, has its profile
 * key lines moved below the staging root and is imported. RemoveStagedProfiles deletes that whole
 * tree again.
 */
#include "restore/ProfileStaging.h"

#include "foundation/RegistryHelpers.h"
#include "restore/RegistryFileRestore.h"
#include "text/Lines.h"
#include "text/Trim.h"

namespace zn::restore {

namespace {

constexpr std::u16string_view kProfileImage = u"PREFS1X1.OLS";

// Only the key lines move: a value that mentions "\Profiles\" in its data keeps it.
std::u16string IntoStaging(std::u16string_view text) {
  const std::u16string head =
      u"[HKEY_CURRENT_USER\\" + std::u16string(kStagingRoot.substr(0, kStagingRoot.rfind(u'\\')));
  std::u16string staged;
  for (std::u16string_view line : text::SplitLines(text)) {
    const std::u16string trimmed = text::Trim(line);
    const size_t profiles = trimmed.find(u"\\Profiles\\");
    if (!trimmed.empty() && trimmed.front() == u'[' && profiles != std::u16string::npos)
      staged += head + trimmed.substr(profiles);
    else
      staged += line;
    staged += u"\r\n";
  }
  return staged;
}

}  // namespace

std::u16string StagingProfileKey(const RestoreSession& session) {
  return std::u16string(kStagingRoot) + u"\\" + session.BackupedProfile;
}

bool StageProfile(RestoreContext& run, RestoreArchive& archive) {
  bool failed = false;
  const std::optional<std::u16string> text = RegistryFileText(run, archive, kProfileImage, failed);
  if (!text || !InScope(run, kProfileImage, *text)) return false;
  return ImportRegistryText(run, kProfileImage, IntoStaging(*text));
}

void RemoveStagedProfiles(platform::Platform& platform) {
  foundation::RegistryHelpers(platform.registry, platform.system)
      .DeleteKeyTree(foundation::kRootCurrentUser, kStagingRoot);
}

}  // namespace zn::restore
