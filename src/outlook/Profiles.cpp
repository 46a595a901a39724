/*
 * Locates the mail profiles of one Outlook version in HKEY_CURRENT_USER. Every path comes from the
 * version text held since construction, through the OfficeKeys helpers.
 */
#include "outlook/Profiles.h"

#include "foundation/RegistryHelpers.h"
#include "outlook/OfficeKeys.h"
#include "outlook/ProfileLayout.h"

namespace zn::outlook {

std::u16string Profiles::Root() const {
  return ProfilesRoot(version_);
}

std::u16string Profiles::DefaultProfileName() {
  foundation::RegistryHelpers reg(platform_.registry, platform_.system);
  std::u16string name = reg.ReadString(foundation::kRootCurrentUser, OutlookKey(version_), u"DefaultProfile");
  // The versioned Outlook key is preferred; the profiles root is read only when that gives empty
  // text.
  if (!name.empty()) return name;
  return reg.ReadString(foundation::kRootCurrentUser, Root(), u"DefaultProfile");
}

void Profiles::ListProfiles(std::vector<MailProfile>& list) {
  auto root = platform_.registry.OpenKey(platform::RegRoot::CurrentUser, Root(), platform::kKeyRead);
  if (!root) return;
  for (const auto& name : root->SubKeyNames()) {
    // A subkey that cannot be opened for reading is skipped.
    if (!ProfileExists(KeyPath(Root(), name))) continue;
    MailProfile profile;
    profile.ProfilName = name;
    list.push_back(std::move(profile));
  }
}

bool Profiles::ProfileExists(std::u16string_view key) {
  // A key counts as existing only when it can be opened for reading.
  return platform_.registry.OpenKey(platform::RegRoot::CurrentUser, key, platform::kKeyRead) != nullptr;
}

std::u16string Profiles::AccountManagerKey(std::u16string_view profile) {
  std::u16string key = AccountManagerKeyOf(version_, profile);
  // For "12" and "Mail", the key below ...\Windows NT\CurrentVersion\Windows Messaging
  // Subsystem\Profiles\Mail is used if it opens. Otherwise the same path without "Windows
  // NT\CurrentVersion" is used, unchecked.
  return ProfileExists(key) ? key : FallbackAccountManagerKey(profile);
}

}  // namespace zn::outlook
