/*
 * Picks by restore mode where the mail accounts come from, then restores their passwords under the
 * account-manager key that this mode gives.
 */
#include "restore/MailAccountsStep.h"

#include "outlook/ProfileLayout.h"
#include "outlook/Profiles.h"
#include "restore/AccountPasswordRestore.h"
#include "restore/AccountRegistryFile.h"
#include "restore/AccountTransfer.h"
#include "restore/MailAccountTexts.h"

namespace zn::restore {

namespace {

constexpr int kOutlook2000 = 9;

}  // namespace

void RestoreMailAccounts(RestoreContext& run, RestoreArchive& archive, bool staged,
                         bool programSettingsOffered) {
  const RestoreSession& session = run.session;
  std::u16string accountManagerKey;
  if (session.mode == RestoreMode::ProfileImage) {
    // A 1:1 image takes the accounts from its registry file when the program-settings line is off
    // or the backup is of Outlook 2000 (version 9).
    if (!programSettingsOffered || session.BackupedVersion() == kOutlook2000)
      RestoreAccountsFromRegistryFile(run, archive);
    else
      run.Picture(kAccountsPicture, 1);  // they came with the profile
    accountManagerKey =
        outlook::Profiles(run.platform, session.cur).AccountManagerKey(session.ZNUFiles.ProfilName);
  } else if (session.mode == RestoreMode::Selective && staged) {
    TransferMailAccounts(run);
    accountManagerKey = outlook::KeyPath(session.RegTreeToUse + u"\\" + session.ZNUFiles.ProfilName,
                                         outlook::layout::kAccountManager);
  } else {
    // Selective mode without a staged profile shows picture 0; any other mode leaves the line
    // alone; neither restores passwords.
    if (session.mode == RestoreMode::Selective) run.Picture(kAccountsPicture, 0);
    return;
  }
  RestoreAccountPasswords(run, archive, accountManagerKey);
}

}  // namespace zn::restore
