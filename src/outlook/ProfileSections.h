#pragma once
// Reading the properties of profile sections (all below HKEY_CURRENT_USER). profileKey is the
// whole key of one profile: the profiles root + "\" + the profile name.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/RegistryHelpers.h"

namespace zn::outlook {

class ProfileSections {
 public:
  explicit ProfileSections(foundation::RegistryHelpers& reg) : reg_(reg) {}

  // A string property: REG_BINARY holding UTF-16LE text (decoded, trimmed, without its NUL) or a
  // REG_SZ; empty for a missing value or another type.
  std::u16string Text(std::u16string_view key, std::u16string_view tag);
  // A binary property as upper-case hex; empty for a missing value or another type.
  std::u16string Hex(std::u16string_view key, std::u16string_view tag);
  // The resource flags mark the profile's default store.
  bool IsDefaultStore(std::u16string_view sectionKey);

  // The data-file path of a store section (001f6700, else the offline path 001f6610).
  std::u16string StoreFilePath(std::u16string_view profileKey, std::u16string_view uid);
  // The offline path of a section (001f6610, else 001e6610).
  std::u16string OstFilePath(std::u16string_view profileKey, std::u16string_view uid);
  // The service a store section belongs to (01023d0c, as hex); empty when it names none.
  std::u16string StoreServiceUid(std::u16string_view profileKey, std::u16string_view storeUid);
  // StoreFilePath of the store that the service section lists.
  std::u16string ServiceStorePath(std::u16string_view profileKey, std::u16string_view serviceUid);
  // The service UID (hex) of the first address-book account ("CONTAB") of the account manager's
  // address-book list; empty when there is none.
  std::u16string ContactsServiceUid(std::u16string_view profileKey);
  // An OST account exists and a default store that is not an Internet-folder store.
  bool HasDefaultNonInternetStore(std::u16string_view profileKey);

  // The account subkeys (below the account manager) of a list of 4-byte little-endian numbers.
  std::vector<std::u16string> AccountKeys(std::u16string_view managerKey, std::u16string_view listValue);

 private:
  foundation::RegistryHelpers& reg_;
};

}  // namespace zn::outlook
