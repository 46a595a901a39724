/*
 * Reads the registry to decide whether a profile's default store is an Internet-folder store. It
 * walks the profile's store-provider sections until it reaches the first one marked as the
 * default.
 */
#include "app/backupwizard/ImapDeliveryStore.h"

#include "outlook/ProfileLayout.h"
#include "outlook/ProfileSections.h"
#include "outlook/UidLists.h"
#include "text/Case.h"

namespace zn::app::wizard {

bool DefaultStoreIsImap(foundation::RegistryHelpers& registry, std::u16string_view profileKey) {
  outlook::ProfileSections sections(registry);
  outlook::UidLists lists(registry);
  for (const auto& uid : lists.UidList(profileKey, outlook::layout::kStoreProviders)) {
    const std::u16string section = outlook::KeyPath(profileKey, uid);
    // Only the first section marked as the default decides the result. A profile with no default
    // section yields false.
    if (!sections.IsDefaultStore(section)) continue;
    std::u16string service = sections.Text(section, outlook::layout::kServiceName);
    // The older service-name value is read only when the newer one is empty, and the comparison
    // ignores case.
    if (service.empty()) service = sections.Text(section, outlook::layout::kServiceName8);
    return text::EqualsNoCase(service, outlook::layout::kInternetStoreServiceName);
  }
  return false;
}

}  // namespace zn::app::wizard
