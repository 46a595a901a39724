/*
 * Brings the backup's account passwords back into the restored accounts. RestoreAccountPasswords
 * checks the layout, reads the list and, unless Outlook 2000 is current, walks the subkeys of the
 * account manager. Each account takes its block by head line, and each protocol's password is
 * protected with DPAPI and written as "<protocol> Password". Heads that no account took are
 * reported at the end.
 */
#include "restore/AccountPasswordRestore.h"

#include "backup/AccountPasswordFile.h"
#include "backup/BackupArchive.h"
#include "backup/OpenWithRetry.h"
#include "foundation/SecretWipe.h"
#include "outlook/AccountReader.h"
#include "outlook/ProfileLayout.h"
#include "restore/EntryBytes.h"
#include "text/Format.h"

namespace zn::restore {

namespace {

constexpr int kFirstLayoutWithPasswords = 7;
// Outlook 2000 keeps no DPAPI passwords.
constexpr int kOutlook2000 = 9;
// What Outlook puts in front of the DPAPI blob of an account password.
constexpr uint8_t kPasswordMarker = 0x02;

constexpr std::u16string_view kNoPasswords =
    u"Die Sicherung enthält keine Passwörter der Mailkonten: die Mailkonten wurden ohne Passwörter "
    u"wiederhergestellt. Geben Sie die Passwörter in Outlook erneut ein.";

// The value Outlook keeps: the marker, then the protected UTF-16LE text with its NUL.
platform::ProtectResult Protected(platform::Dpapi& dpapi, std::u16string_view password) {
  // UTF-16LE by hand, low byte first: u"Ab" gives 41 00 62 00, then the 00 00 terminator.
  std::vector<uint8_t> plain;
  plain.reserve(password.size() * 2 + 2);
  for (char16_t c : password) {
    plain.push_back(static_cast<uint8_t>(c & 0xFF));
    plain.push_back(static_cast<uint8_t>(c >> 8));
  }
  plain.insert(plain.end(), {0, 0});
  platform::ProtectResult result = dpapi.Protect(plain);
  // The plain bytes are wiped whether or not protection succeeded.
  foundation::Wipe(plain);
  // The marker goes in front only on success; a failed result keeps its error and its blob as
  // Protect returned it.
  if (result.ok) result.blob.insert(result.blob.begin(), kPasswordMarker);
  return result;
}

// The passwords of one account; the protocols written.
std::u16string WriteAccountPasswords(RestoreContext& run, AccountPasswordList& list,
                                     platform::RegistryKey& account, const std::u16string& accountName) {
  // An account without a matching untaken block writes nothing, and WritePasswords then reports
  // nothing for it.
  const std::optional<size_t> block = list.TakeBlock(backup::AccountPasswordHead(account));
  if (!block) return {};
  std::u16string written;
  for (auto protocol : backup::kAccountPasswordProtocols) {
    // A line counts only when both the protocol and this account's user for that protocol match.
    const auto password = list.Password(*block, protocol, backup::AccountPasswordUser(account, protocol));
    if (!password) continue;
    const platform::ProtectResult value = Protected(run.platform.dpapi, *password);
    // The error comes from either Protect or the registry write; a failing protocol is reported
    // and skipped while the remaining protocols are still tried.
    std::u16string error = value.error;
    if (value.ok &&
        !account.WriteValue(std::u16string(protocol) + u" Password", platform::RegBinary(value.blob)))
      error = u"Der Registrywert kann nicht geschrieben werden.";
    if (!error.empty()) {
      run.report.Add(
          text::Format(u"Das Passwort (%s) für das Mailkonto %s konnte nicht gespeichert werden: %s",
                       {std::u16string(protocol), accountName, error}));
      continue;
    }
    // Builds a comma-separated list: two written protocols read "<first>, <second>".
    if (!written.empty()) written += u", ";
    written += protocol;
  }
  return written;
}

void WritePasswords(RestoreContext& run, AccountPasswordList& list, std::u16string_view accountManagerKey) {
  auto& registry = run.platform.registry;
  const std::u16string managerKey(accountManagerKey);
  auto manager = registry.OpenKey(platform::RegRoot::CurrentUser, managerKey, platform::kKeyRead);
  // A missing account manager gives an empty loop, so only the untaken heads get reported.
  for (const auto& name : manager ? manager->SubKeyNames() : std::vector<std::u16string>{}) {
    auto account = registry.OpenKey(platform::RegRoot::CurrentUser, outlook::KeyPath(managerKey, name),
                                    platform::kKeyRead | platform::kKeyWrite);
    if (!account) continue;
    const std::u16string accountName = outlook::ReadTextValue(*account, u"Account Name");
    const std::u16string written = WriteAccountPasswords(run, list, *account, accountName);
    if (!written.empty())
      run.report.Add(
          text::Format(u"Die Passwörter des Mailkontos %s wurden übernommen (%s).", {accountName, written}));
  }
  // Runs after every account, so only the blocks that no account claimed are listed.
  for (std::u16string_view head : list.UntakenHeads()) {
    run.report.Add(text::Format(
        u"Zu \"%s\" der gesicherten Passwörter gibt es hier kein Mailkonto; diese Passwörter wurden nicht "
        u"übernommen.",
        {std::u16string(head)}));
  }
}

}  // namespace

bool ReadAccountPasswordList(RestoreContext& run, RestoreArchive& archive, AccountPasswordList& list,
                             bool& failed) {
  // Reset first, so a stale true from the caller cannot suppress the no-passwords message.
  failed = false;
  std::optional<std::string> bytes;
  // The outer backup is reopened with the session's ZIP password to read the entry there.
  if (auto outer = backup::OpenWithRetry(run.platform, run.report, run.observer, run.session.archivePath)) {
    outer->SetPassword(run.session.ZipPassword);
    bytes = EntryBytes(run, *outer, backup::kAccountPasswordsEntry, failed);
  }
  // The inner archive is tried only when the outer one had no entry and nothing failed; a read
  // failure ends the search.
  if (!bytes && !failed && archive.InnerInUse())
    bytes = EntryBytes(run, archive.Reader(), backup::kAccountPasswordsEntry, failed);
  if (!bytes) return false;
  list.Load(*bytes, run.platform.codePage);
  return true;
}

void RestoreAccountPasswords(RestoreContext& run, RestoreArchive& archive,
                             std::u16string_view accountManagerKey) {
  run.report.Add({});
  run.report.Add(kAccountPasswordsTitle);
  AccountPasswordList list;
  bool failed = false;
  // The layout check comes first, so older backups never open the archive; failed stays false and
  // the no-passwords text follows.
  if (run.session.VerBackupFile < kFirstLayoutWithPasswords ||
      !ReadAccountPasswordList(run, archive, list, failed)) {
    // A read failure was already reported, so no second message is added.
    if (!failed) run.report.Add(kNoPasswords);
    return;
  }
  run.session.accountPasswordsExtracted = true;
  // The list counts as extracted even for Outlook 2000, where no password is written.
  if (run.session.Cur() != kOutlook2000) WritePasswords(run, list, accountManagerKey);
}

}  // namespace zn::restore
