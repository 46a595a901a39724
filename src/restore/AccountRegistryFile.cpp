/*
 * Restores the mail accounts from the registry export "POP3.OLS" into the target profile's account
 * manager. RestoreAccountsFromRegistryFile checks the profile and its account manager key, reads
 * and scope-checks the file, deletes the present accounts, then imports the text after
 * IntoAccountKey has rewritten its key lines; each outcome sets the accounts picture.
 */
#include "restore/AccountRegistryFile.h"

#include "foundation/RegistryHelpers.h"
#include "outlook/ProfileLayout.h"
#include "outlook/Profiles.h"
#include "restore/MailAccountTexts.h"
#include "restore/RegistryFileRestore.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Lines.h"
#include "text/Trim.h"

namespace zn::restore {

namespace {

constexpr std::u16string_view kAccountsFile = u"POP3.OLS";
constexpr std::u16string_view kMicrosoftKey = u"Software\\Microsoft\\";

void DeleteAccounts(RestoreContext& run, const std::u16string& accountKey) {
  foundation::RegistryHelpers reg(run.platform.registry, run.platform.system);
  // Each subkey is deleted on its own; a failure is shown and the loop goes on, so the remaining
  // accounts are still removed.
  for (const auto& name : reg.SubKeyNames(foundation::kRootCurrentUser, accountKey)) {
    if (reg.DeleteSubKey(foundation::kRootCurrentUser, accountKey, name)) continue;
    run.ShowError(text::Format(
        u"Löschen des Registryschlüssels fehlgeschlagen: \r\n%s\r\n\r\nBisherige Mailkonten bleiben "
        u"daher auf diesem Rechner bestehen!",
        {name}));
  }
}

}  // namespace

std::u16string IntoAccountKey(std::u16string_view text, std::u16string_view accountKey) {
  const std::u16string_view manager = outlook::layout::kAccountManager;
  std::u16string moved;
  for (std::u16string_view line : text::SplitLines(text)) {
    const size_t from = text::FindNoCase(line, kMicrosoftKey);
    // Both searches ignore case, and the manager name is sought only after "Software\Microsoft\";
    // with no match, to stays npos and the line is kept as it is.
    const size_t to = from == std::u16string_view::npos ? from : text::FindNoCase(line, manager, from);
    if (text::Trim(line).starts_with(u'[') && to != std::u16string_view::npos) {
      // Everything from "Software\Microsoft\" through the manager name is replaced:
      // "[HKEY_CURRENT_USER\Software\Microsoft\X\<manager>\00000001]" becomes
      // "[HKEY_CURRENT_USER\" + accountKey + "\00000001]".
      moved.append(line.substr(0, from)).append(accountKey).append(line.substr(to + manager.size()));
    } else {
      moved.append(line);
    }
    // Every line, rewritten or not, ends with CRLF, whatever separator it had before.
    moved.append(u"\r\n");
  }
  return moved;
}

void RestoreAccountsFromRegistryFile(RestoreContext& run, RestoreArchive& archive) {
  run.report.Add(u"\r\n" + std::u16string(kMailAccountsTitle));
  const std::u16string accountKey =
      outlook::Profiles(run.platform, run.session.cur).AccountManagerKey(run.session.ZNUFiles.ProfilName);
  foundation::RegistryHelpers reg(run.platform.registry, run.platform.system);
  if (run.session.ZNUFiles.ProfilName.empty() || !reg.KeyExists(foundation::kRootCurrentUser, accountKey)) {
    run.report.Add(u"\r\n" + std::u16string(kNoAccountsBranch));
    run.Picture(kAccountsPicture, 0);
    return;
  }
  bool failed = false;
  const std::optional<std::u16string> text = RegistryFileText(run, archive, kAccountsFile, failed);
  if (!text) {
    if (!failed) run.report.Add(NothingSavedText(kAccountsFile));
    // A missing file counts as done (1); only a read failure gives 0.
    run.Picture(kAccountsPicture, failed ? 0 : 1);
    return;
  }
  if (!InScope(run, kAccountsFile, *text)) {
    run.Picture(kAccountsPicture, 0);
    return;
  }
  // The old accounts go only once the file is read and in scope, so a bad file leaves them in
  // place.
  DeleteAccounts(run, accountKey);
  if (!ImportRegistryText(run, kAccountsFile, IntoAccountKey(*text, accountKey))) {
    run.ReportAndShow(u"Fehler beim Registry-Import der E-Mail-Konten!");
    run.Picture(kAccountsPicture, 0);
    return;
  }
  run.Picture(kAccountsPicture, 1);
}

}  // namespace zn::restore
