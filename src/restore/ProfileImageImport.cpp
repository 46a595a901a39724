#include "restore/ProfileImageImport.h"

#include "outlook/OfficeKeys.h"
#include "restore/RegistryFileRestore.h"
#include "text/Replace.h"

namespace zn::restore {

namespace {

// Outlook 2013 (15) is the first to keep its profiles below its own Office key.
constexpr int kProfilesInOfficeKey = 15;

}  // namespace

void ImportProfileImage(RestoreContext& run, RestoreArchive& archive) {
  const RestoreSession& s = run.session;
  if (!archive.ReopenBackup() || !archive.UseInnerArchive(u"zntprefs.zip")) {
    run.Picture(u"ProgPrefs", 0);
    return;
  }
  run.report.Separator();
  const int backedUp = s.BackupedVersion();
  const int cur = s.Cur();
  const bool same = backedUp == cur;
  const bool oldProfiles = backedUp < kProfilesInOfficeKey;
  const bool newProfiles = cur >= kProfilesInOfficeKey;
  // The profile moves with the version's profile root when the two Outlook versions keep their
  // profiles in different places; between versions that both keep them below the Office key, the
  // version rewrite moves it.
  const std::u16string from = outlook::ProfilesRoot(s.BackupedOfficeVersion);
  const std::u16string to = outlook::ProfilesRoot(s.cur);
  const bool moveRoot = !same && oldProfiles != newProfiles;
  RestoreRegistryFile(
      run, archive, u"ProgPrefs", u"Spielt komplette Registry-Informationen für das Profil ein.",
      !same && !oldProfiles && newProfiles, u"PREFS1X1.OLS",
      [&](std::u16string line) { return moveRoot ? text::ReplaceAll(std::move(line), from, to) : line; });
  RestoreRegistryFile(run, archive, u"ProgPrefs", u"Spielt Outlook-Optionen komplett ein.", !same,
                      u"PREF_O1x1.OLS");

  MakeDefaultProfile(s, run.platform);
}

}  // namespace zn::restore
