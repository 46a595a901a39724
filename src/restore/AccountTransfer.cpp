/*
 * Moves the mail accounts of a staged profile into the target profile. Run lists the staged
 * account manager's subkeys, replaces the target account manager with a fresh key that takes
 * selected staged values, then transfers each account: its key, its preferences and service
 * sections, its provider lists and, for old IMAP accounts, a new OST store plus a PST for the
 * former data file. Section UIDs gathered in noted_ are copied only after every account, so each
 * list entry added along the way gets its section.
 */
#include "restore/AccountTransfer.h"

#include <set>
#include <string>
#include <vector>

#include "foundation/RegistryHelpers.h"
#include "outlook/AccountReader.h"
#include "outlook/ProfileLayout.h"
#include "outlook/ProfileSections.h"
#include "outlook/StoreCopy.h"
#include "outlook/StoreCreation.h"
#include "outlook/UidLists.h"
#include "restore/MailAccountTexts.h"
#include "restore/ProfileStaging.h"
#include "text/Case.h"

namespace zn::restore {

namespace {

using outlook::KeyPath;
namespace layout = outlook::layout;
constexpr int kUser = foundation::kRootCurrentUser;

// An account whose service name is listed here is reported but not copied to the target.
constexpr std::u16string_view kServicesLeftBehind[] = {
    u"IrisMS",          // Business Contact Manager Database
    u"O10ABP",          // Exchange Address Book
    u"MSPST AB",        // Personal Address Book
    u"MSFAX XP",        // Fax Mail Transport
    u"EMABLT",          // Microsoft LDAP Directory
    u"LSMS",            // Zimbra Collaboration Server
    u"LSMS_SECONDARY",  // Zimbra Delegation Server
    u"COBRAAB11",       // Cobra Adressbuch 11
    u"COBRAAB12",       // Cobra Adressbuch 12
    u"APLZODSERVICE",   // iCloud
};

// Values of the account manager that come along where the staged profile has them.
constexpr std::u16string_view kManagerValues[] = {u"{ED475418-B0D6-11D2-8C3B-00104B2A6676}",
                                                  layout::kAddressBookAccounts,
                                                  layout::kDataFileAccounts,
                                                  u"LastChangeVer",
                                                  u"Version",
                                                  layout::kNextAccountId};

// The lists of a section that carry its UIDs into the global lists of the same name.
constexpr std::u16string_view kCarriedLists[] = {layout::kStoreProviders, layout::kAddressBookProviders,
                                                 layout::kTransportProviders, u"01023d08", layout::kServices};

// The delivery place of an account, which names a store of the profile.
constexpr std::u16string_view kDeliveryValues[] = {u"Delivery Folder EntryID", u"Delivery Store EntryID"};

constexpr int kLastWithoutOwnImapStore = 14;  // Outlook 2010 kept IMAP mail in a PST
constexpr int kFirstWithOwnImapStore = 15;

class AccountTransfer {
 public:
  // All four key paths are fixed here: staged_ from the session's staging profile, target_ from
  // RegTreeToUse plus the profile name.
  explicit AccountTransfer(RestoreContext& run)
      : run_(run),
        reg_(run.platform.registry, run.platform.system),
        lists_(reg_),
        sections_(reg_),
        staged_(StagingProfileKey(run.session)),
        target_(run.session.RegTreeToUse + u"\\" + run.session.ZNUFiles.ProfilName),
        stagedManager_(KeyPath(staged_, layout::kAccountManager)),
        targetManager_(KeyPath(target_, layout::kAccountManager)) {}

  void Run();

 private:
  struct Account {
    std::u16string name;  // the subkey
    std::u16string stagedKey, targetKey;
    std::u16string displayName, serviceName, serviceUid;
  };

  std::vector<std::u16string> StagedAccounts();
  void ReplaceAccountManager();
  void TransferAccount(const std::u16string& name);
  bool StaysBehind(const Account& account);
  std::u16string ConvertOldImapAccount(const Account& account);
  bool StoreIsFine(const Account& account);
  void CarryProviders(const Account& account);

  void CopySection(std::u16string_view uid) {
    outlook::CopyMissingSection(run_.platform.registry, staged_, target_, uid);
  }
  std::vector<std::u16string> Uids(std::u16string_view key, std::u16string_view value) {
    return outlook::SplitUids(reg_.ReadBinaryHex(kUser, key, value));
  }
  void CarryLists(std::u16string_view section, bool recursive);

  RestoreContext& run_;
  foundation::RegistryHelpers reg_;
  outlook::UidLists lists_;
  outlook::ProfileSections sections_;
  const std::u16string staged_, target_, stagedManager_, targetManager_;
  // A set, so Run copies each section once however many accounts or lists name it.
  std::set<std::u16string> noted_;  // section UIDs, lower case
};

std::vector<std::u16string> AccountTransfer::StagedAccounts() {
  auto manager =
      run_.platform.registry.OpenKey(platform::RegRoot::CurrentUser, stagedManager_, platform::kKeyRead);
  // A missing staged account manager gives no accounts, which Run treats as nothing to bring.
  return manager ? manager->SubKeyNames() : std::vector<std::u16string>{};
}

void AccountTransfer::Run() {
  run_.report.Add(u"\r\n" + std::u16string(kMailAccountsTitle));
  const std::vector<std::u16string> accounts = StagedAccounts();
  // Without accounts to bring, the target profile keeps its own.
  if (accounts.empty() || run_.session.RegTreeToUse.empty() || run_.session.ZNUFiles.ProfilName.empty()) {
    run_.report.Add(u"\r\n" + std::u16string(kNoAccountsBranch));
    run_.Picture(kAccountsPicture, 0);
    return;
  }
  // The manager is replaced before any account is copied, because ReplaceAccountManager deletes
  // the target manager tree that TransferAccount writes into.
  ReplaceAccountManager();
  for (const auto& name : accounts) TransferAccount(name);
  for (const auto& uid : noted_) CopySection(uid);
  run_.Picture(kAccountsPicture, 1);
}

void AccountTransfer::ReplaceAccountManager() {
  // The target's address book provider list goes with the old manager; CarryLists later appends
  // the staged providers.
  lists_.DeleteUidList(target_, layout::kAddressBookProviders);
  reg_.DeleteKeyTree(kUser, targetManager_);
  auto target =
      run_.platform.registry.CreateKey(platform::RegRoot::CurrentUser, targetManager_, platform::kKeyWrite);
  auto staged =
      run_.platform.registry.OpenKey(platform::RegRoot::CurrentUser, stagedManager_, platform::kKeyRead);
  // When either key fails to open, no manager values are carried.
  if (!target || !staged) return;
  for (auto name : kManagerValues) {
    if (auto value = staged->ReadValue(name)) target->WriteValue(name, *value);
  }
}

bool AccountTransfer::StaysBehind(const Account& account) {
  if (ServiceStaysBehind(account.serviceName)) return true;
  // Besides the listed services, a PST service stays behind when its data file path is known but
  // the file is absent; an unknown path counts as present.
  if (account.serviceName != layout::kPstServiceName || account.serviceUid.empty()) return false;
  const std::u16string path = sections_.ServiceStorePath(staged_, account.serviceUid);
  return !path.empty() && !run_.platform.files.FileExists(path);
}

void AccountTransfer::TransferAccount(const std::u16string& name) {
  Account account;
  account.name = name;
  account.stagedKey = KeyPath(stagedManager_, name);
  account.targetKey = KeyPath(targetManager_, name);
  auto key =
      run_.platform.registry.OpenKey(platform::RegRoot::CurrentUser, account.stagedKey, platform::kKeyRead);
  if (!key) return;
  account.displayName = outlook::ReadTextValue(*key, u"Display Name");
  account.serviceName = outlook::ReadTextValue(*key, u"Service Name");
  account.serviceUid = reg_.ReadBinaryHex(kUser, account.stagedKey, u"Service UID");
  std::u16string heading = outlook::ReadTextValue(*key, u"Account Name") + u"\r\n" + account.displayName;
  const std::u16string email = outlook::ReadTextValue(*key, u"Email");
  if (!email.empty()) heading += u" <" + email + u">";
  run_.report.Add({});
  run_.report.Add(heading);
  // The heading is reported before this check, so the report names every staged account, including
  // those left behind.
  if (StaysBehind(account)) return;

  outlook::CopySection(run_.platform.registry, stagedManager_, targetManager_, name);
  const std::u16string preferences = reg_.ReadBinaryHex(kUser, account.stagedKey, u"Preferences UID");
  if (!preferences.empty()) {
    run_.report.Add(u"Preferences UID=" + preferences);
    // Preferences sections are only noted here and copied by Run at the end.
    noted_.insert(text::Lower(preferences));
  }
  if (!account.serviceUid.empty()) {
    run_.report.Add(u"Service UID=" + account.serviceUid);
    CopySection(account.serviceUid);
    const std::u16string service = text::Upper(account.serviceName);
    // Only CONTAB and OMSAB services also get their address book providers copied.
    if (service == u"CONTAB" || service == u"OMSAB")
      outlook::StoreCopy(run_.platform).CopyAddressBookProviders(staged_, target_, account.serviceUid);
  }

  const bool imap = key->ReadValue(u"IMAP User").has_value();
  std::u16string newStore;
  // A conversion needs an IMAP account backed up at 14 or below and restored into 15 or above: a
  // backup of 14 restored into 16 converts, a backup of 15 does not.
  if (imap && run_.session.BackupedVersion() <= kLastWithoutOwnImapStore &&
      run_.session.Cur() >= kFirstWithOwnImapStore)
    newStore = ConvertOldImapAccount(account);
  // A converted account has its new store; only the others may point at a missing one.
  const bool storeFine = !imap || !newStore.empty() || StoreIsFine(account);
  // When the store check deleted values, neither a new store nor the service's lists are carried;
  // the transport providers still are.
  if (storeFine) {
    if (!newStore.empty()) lists_.AppendUid(target_, layout::kStoreProviders, newStore, false);
    if (!account.serviceUid.empty()) CarryLists(account.serviceUid, true);
  }
  CarryProviders(account);
}

// Returns the UID of the PST that keeps the old IMAP data file; empty when the account has no
// store with a data file to convert.
std::u16string AccountTransfer::ConvertOldImapAccount(const Account& account) {
  if (account.serviceUid.empty()) return {};
  const std::vector<std::u16string> stores =
      Uids(KeyPath(staged_, account.serviceUid), layout::kStoreProviders);
  if (stores.empty()) return {};
  // Only the service's first store provider is converted.
  const std::u16string& oldStore = stores.front();
  const std::u16string storeKey = KeyPath(staged_, oldStore);
  std::u16string oldFile = sections_.Text(storeKey, layout::kPstPath);
  // The second path property is read only when the first yields nothing.
  if (oldFile.empty()) oldFile = sections_.Text(storeKey, layout::kPstPath8);
  if (oldFile.empty()) return {};

  const size_t dot = oldFile.rfind(u'.');
  const size_t slash = oldFile.rfind(u'\\');
  // A dot counts only after the last backslash: "C:\a.b\mail" gets "C:\a.b\mail.ost", while
  // "C:\x\mail.pst" becomes "C:\x\mail.ost".
  const bool hasExtension = dot != std::u16string::npos && (slash == std::u16string::npos || dot > slash);
  const std::u16string newFile = (hasExtension ? oldFile.substr(0, dot) : oldFile) + u".ost";
  auto& files = run_.platform.files;
  // A file already at the OST path gets normal attributes, so its removal is not blocked, and is
  // removed before the new service is created.
  if (files.FileExists(newFile)) {
    files.SetAttributes(newFile, platform::kAttrNormal);
    files.RemoveFile(newFile);
  }
  outlook::StoreCreation creation(run_.platform);
  const std::u16string ostStore = creation.CreateOstService(target_, account.displayName, newFile, false);
  const std::u16string ostService = sections_.StoreServiceUid(target_, ostStore);
  // The account now delivers into the new OST service: its old delivery place and preferences are
  // dropped and its Service UID points at the OST's service.
  for (auto value : kDeliveryValues) reg_.DeleteValue(kUser, account.targetKey, value);
  reg_.DeleteValue(kUser, account.targetKey, u"Preferences UID");
  if (auto bytes = outlook::UidBytes(ostService))
    reg_.WriteBinary(kUser, account.targetKey, u"Service UID", *bytes);

  // The old store and service are deleted in both the target and the staged profile, so the later
  // reads of this service's staged section find nothing to carry.
  lists_.RemoveUid(target_, layout::kStoreProviders, oldStore);
  reg_.DeleteKeyTree(kUser, KeyPath(target_, oldStore));
  reg_.DeleteKeyTree(kUser, storeKey);
  lists_.RemoveUid(target_, layout::kServices, account.serviceUid);
  reg_.DeleteKeyTree(kUser, KeyPath(target_, account.serviceUid));
  reg_.DeleteKeyTree(kUser, KeyPath(staged_, account.serviceUid));
  // The old data file keeps its path and comes back as a separate PST named after the account with
  // a suffix; the UID of its store is returned.
  return creation.CreatePstService(target_, account.displayName + u" [bisheriges IMAP-Konto]", oldFile,
                                   false);
}

// An IMAP account whose data file is missing loses its delivery place and its service, so that
// Outlook sets them up again instead of opening a store that is not there.
bool AccountTransfer::StoreIsFine(const Account& account) {
  const std::u16string path =
      account.serviceUid.empty() ? std::u16string() : sections_.ServiceStorePath(staged_, account.serviceUid);
  // Only a known path to an existing file is fine; an account with no service UID or no path falls
  // through and loses its values.
  if (!path.empty() && run_.platform.files.FileExists(path)) return true;
  bool deleted = false;
  for (auto value : kDeliveryValues) deleted |= reg_.DeleteValue(kUser, account.targetKey, value);
  deleted |= reg_.DeleteValue(kUser, account.targetKey, u"Service UID");
  // Trouble is reported only when something was deleted; an account holding none of these values
  // counts as fine.
  return !deleted;
}

void AccountTransfer::CarryProviders(const Account& account) {
  auto key =
      run_.platform.registry.OpenKey(platform::RegRoot::CurrentUser, account.stagedKey, platform::kKeyRead);
  // Without "XP Provider UID" nothing is carried, not even the service's own lists.
  if (!key || !key->ReadValue(u"XP Provider UID")) return;
  for (const auto& transport : Uids(account.stagedKey, u"XP Provider UID")) {
    CopySection(transport);
    lists_.AppendUid(target_, layout::kTransportProviders, transport, false);
    CarryLists(transport, true);
  }
  if (account.serviceUid.empty()) return;
  CarryLists(account.serviceUid, false);
  // Reads the service section in the target profile, where TransferAccount copied it.
  for (const auto& uid : Uids(KeyPath(target_, account.serviceUid), layout::kTransportOstSection))
    CopySection(uid);
}

void AccountTransfer::CarryLists(std::u16string_view section, bool recursive) {
  const std::u16string key = KeyPath(staged_, section);
  for (auto list : kCarriedLists) {
    for (const auto& uid : Uids(key, list)) {
      noted_.insert(uid);
      lists_.AppendUid(target_, list, uid, false);
    }
  }
  if (!recursive) return;
  // The sections noted so far; what they bring is noted, not followed.
  for (const auto& uid : std::set<std::u16string>(noted_)) CarryLists(uid, false);
}

}  // namespace

// Exact, case-sensitive comparison: "mspst ab" does not stay behind.
bool ServiceStaysBehind(std::u16string_view serviceName) {
  for (auto service : kServicesLeftBehind)
    if (serviceName == service) return true;
  return false;
}

void TransferMailAccounts(RestoreContext& run) {
  AccountTransfer(run).Run();
}

}  // namespace zn::restore
