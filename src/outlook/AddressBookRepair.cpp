/*
 * Cleans a profile's address-book data in two passes. First it deletes every value whose name
 * looks like a multi-valued property tag from the first provider section listed under the contacts
 * service. Then it walks the profile's service list and removes each service whose section key is
 * missing or has no values, dropping both the list entry and any leftover key tree. Each deletion
 * or list change overwrites the result, so the caller sees only the outcome of the last one.
 */
#include "outlook/AddressBookRepair.h"

#include <regex>

#include "foundation/RegistryHelpers.h"
#include "outlook/ProfileLayout.h"
#include "outlook/ProfileSections.h"
#include "outlook/UidLists.h"
#include "text/Utf.h"

namespace zn::outlook {

namespace {

// Multi-valued properties: their tags begin with 1.
bool IsMultiValuedTag(std::u16string_view name) {
  // Matches the whole name only: exactly eight characters, a leading 1 and then seven hex digits
  // in either case. So "101E001F" matches, while "001F3001" or a nine-character name does not. The
  // name is converted to UTF-8 because std::regex works on char strings.
  static const std::regex kTag("1[\\dabcdef]{7}", std::regex::icase);
  return std::regex_match(text::ToUtf8(name), kTag);
}

}  // namespace

bool RepairAddressBookSection(platform::Platform& platform, std::u16string_view profileKey) {
  foundation::RegistryHelpers reg(platform.registry, platform.system);
  ProfileSections sections(reg);
  UidLists lists(reg);
  bool result = false;
  std::u16string contacts = sections.ContactsServiceUid(profileKey);
  // Without a contacts service there are no providers to clean. Otherwise the hex list stored in
  // the contacts section is split into UIDs, and only the first one is used below.
  auto providers =
      contacts.empty()
          ? std::vector<std::u16string>{}
          : SplitUids(sections.Hex(KeyPath(profileKey, contacts), layout::kAddressBookProviders));
  if (!providers.empty()) {
    auto provider = platform.registry.OpenKey(
        platform::RegRoot::CurrentUser, KeyPath(profileKey, providers.front()), platform::kKeyAllAccess);
    // A provider key that cannot be opened with full access yields an empty list, so nothing is
    // deleted. The loop runs over a vector produced by this expression, not over the key itself,
    // so deleting values inside it does not disturb the iteration.
    for (const auto& [name, value] : provider ? provider->Values() : std::vector<platform::NamedRegValue>{}) {
      if (IsMultiValuedTag(name)) result = provider->DeleteValue(name);
    }
  }
  auto services = lists.UidList(profileKey, layout::kServices);
  for (auto uid = services.rbegin(); uid != services.rend(); ++uid) {
    auto section = platform.registry.OpenKey(platform::RegRoot::CurrentUser, KeyPath(profileKey, *uid),
                                             platform::kKeyRead);
    // A section that opens and holds at least one value is kept; missing or empty sections fall
    // through to removal.
    if (section && !section->Values().empty()) continue;
    // Closes the read handle before the key tree is deleted.
    section.reset();
    result = lists.RemoveUid(profileKey, layout::kServices, *uid);
    // The key is deleted only if it still exists, so a service that was only a stale list entry
    // changes just the list.
    if (reg.KeyExists(foundation::kRootCurrentUser, KeyPath(profileKey, *uid))) {
      result = reg.DeleteKeyTree(foundation::kRootCurrentUser, KeyPath(profileKey, *uid));
    }
  }
  return result;
}

}  // namespace zn::outlook
