/*
 * Reads Outlook profile sections below HKEY_CURRENT_USER through RegistryHelpers. Text and Hex are
 * the primitives. Text decodes binary UTF-16 or a registry string; Hex returns the raw bytes as
 * hex. The path helpers join KeyPath with a section UID and a property tag. AccountKeys turns the
 * account manager's binary lists into subkey paths, which ContactsServiceUid walks.
 * HasDefaultNonInternetStore combines the account manager's clsids with the store list from
 * UidLists.
 */
#include "outlook/ProfileSections.h"

#include "foundation/HexText.h"
#include "outlook/ProfileLayout.h"
#include "outlook/UidLists.h"
#include "text/Case.h"

namespace zn::outlook {

namespace {

constexpr int kUser = foundation::kRootCurrentUser;
// "CONTAB" with its NUL, as UTF-16LE hex.
constexpr char16_t kContactsServiceHex[] = u"43004F004E005400410042000000";

std::u16string FirstNonEmpty(std::u16string first, std::u16string second) {
  return first.empty() ? second : first;
}

}  // namespace

std::u16string ProfileSections::Text(std::u16string_view key, std::u16string_view tag) {
  // The value's type picks the decoding; any other type, or a missing value, gives empty text.
  switch (reg_.DataType(kUser, key, tag)) {
    case foundation::kDataBinary:
      return foundation::HexDecodeUnicode(reg_.ReadBinaryHex(kUser, key, tag));
    case foundation::kDataString:
    case foundation::kDataExpandString:
      return reg_.ReadString(kUser, key, tag);
    default:
      return u"";
  }
}

std::u16string ProfileSections::Hex(std::u16string_view key, std::u16string_view tag) {
  return reg_.ReadBinaryHex(kUser, key, tag);
}

bool ProfileSections::IsDefaultStore(std::u16string_view sectionKey) {
  // The comparison is exact, so any extra flag bit makes the store non-default.
  return Hex(sectionKey, layout::kResourceFlags) == layout::kDefaultStoreFlags;
}

std::u16string ProfileSections::StoreFilePath(std::u16string_view profileKey, std::u16string_view uid) {
  std::u16string section = KeyPath(profileKey, uid);
  // A PST section yields 001f6700; an OST section without it yields 001f6610. Unlike OstFilePath,
  // no 8-bit tag is read.
  return FirstNonEmpty(Text(section, layout::kPstPath), Text(section, layout::kOfflineStorePath));
}

std::u16string ProfileSections::OstFilePath(std::u16string_view profileKey, std::u16string_view uid) {
  std::u16string section = KeyPath(profileKey, uid);
  return FirstNonEmpty(Text(section, layout::kOfflineStorePath), Text(section, layout::kOfflineStorePath8));
}

std::u16string ProfileSections::StoreServiceUid(std::u16string_view profileKey,
                                                std::u16string_view storeUid) {
  return Hex(KeyPath(profileKey, storeUid), layout::kServiceUid);
}

std::u16string ProfileSections::ServiceStorePath(std::u16string_view profileKey,
                                                 std::u16string_view serviceUid) {
  // Only the first store UID listed by the service is used.
  auto stores = SplitUids(Hex(KeyPath(profileKey, serviceUid), layout::kStoreProviders));
  return stores.empty() ? u"" : StoreFilePath(profileKey, stores.front());
}

std::vector<std::u16string> ProfileSections::AccountKeys(std::u16string_view managerKey,
                                                         std::u16string_view listValue) {
  std::u16string hex = Hex(managerKey, listValue);
  std::vector<std::u16string> keys;
  // Each account takes 4 bytes (8 hex digits); a trailing partial group is ignored.
  for (size_t at = 0; at + 8 <= hex.size(); at += 8) {
    std::u16string_view piece = std::u16string_view(hex).substr(at, 8);
    std::u16string name;
    // The bytes are reversed into a key name: "05000000" becomes "00000005", the form of
    // AccountKeyName.
    for (size_t byte = 4; byte-- > 0;) name += piece.substr(byte * 2, 2);  // little-endian bytes
    keys.push_back(KeyPath(managerKey, name));
  }
  return keys;
}

std::u16string ProfileSections::ContactsServiceUid(std::u16string_view profileKey) {
  std::u16string manager = KeyPath(profileKey, layout::kAccountManager);
  for (const auto& account : AccountKeys(manager, layout::kAddressBookAccounts)) {
    // Service Name may be binary UTF-16 with its NUL, compared as hex, or a string compared
    // exactly.
    bool contacts = reg_.DataType(kUser, account, u"Service Name") == foundation::kDataBinary
                        ? Hex(account, u"Service Name") == kContactsServiceHex
                        : reg_.ReadString(kUser, account, u"Service Name") == u"CONTAB";
    // The first contacts account wins; later ones are not examined.
    if (contacts) return Hex(account, u"Service UID");
  }
  return u"";
}

bool ProfileSections::HasDefaultNonInternetStore(std::u16string_view profileKey) {
  std::u16string manager = KeyPath(profileKey, layout::kAccountManager);
  bool ostAccount = false;
  // Without an account manager no OST account can be found.
  if (!reg_.KeyExists(kUser, manager)) return false;
  for (const auto& account : reg_.SubKeyNames(kUser, manager)) {
    std::u16string clsid = reg_.ReadString(kUser, KeyPath(manager, account), u"clsid");
    // Upper-cased because the constant is upper-case, so "{ed475412-...}" still matches.
    if (text::Upper(clsid) == layout::kOstAccountClsid) ostAccount = true;
  }
  // The store list is searched only when an OST account exists.
  if (!ostAccount) return false;
  UidLists lists(reg_);
  for (const auto& uid : lists.UidList(profileKey, layout::kStoreProviders)) {
    std::u16string section = KeyPath(profileKey, uid);
    std::u16string service =
        FirstNonEmpty(Text(section, layout::kServiceName), Text(section, layout::kServiceName8));
    if (IsDefaultStore(section) && service != layout::kInternetStoreServiceName) return true;
  }
  return false;
}

}  // namespace zn::outlook
