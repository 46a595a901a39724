/*
 * Copies profile sections between two registry trees under HKCU. CopySection checks that the name
 * is a single key name and that both ends exist, then CopyTree copies values and subkeys
 * recursively. CopyStoresToProfile walks the source's store provider list and falls back to
 * transport providers that have an OST. It appends each copied UID to the destination's matching
 * list through UidLists and reads paths and service links through ProfileSections.
 */
#include "outlook/StoreCopy.h"

#include "foundation/RegistryHelpers.h"
#include "outlook/PathRewrite.h"
#include "outlook/ProfileLayout.h"
#include "outlook/ProfileSections.h"
#include "outlook/UidLists.h"
#include "text/Case.h"

namespace zn::outlook {

namespace {

using platform::RegRoot;

// Depth first: a key's values are written before its subkeys, and each subkey path is built on
// both the source and target sides, so the copy mirrors the source's shape.
void CopyTree(platform::Registry& registry, const std::u16string& from, const std::u16string& to) {
  auto source = registry.OpenKey(RegRoot::CurrentUser, from, platform::kKeyRead);
  // The target is created only when the source opens, so a missing source leaves no empty key
  // behind; values already in the target that the source lacks are not removed.
  auto target = source ? registry.CreateKey(RegRoot::CurrentUser, to, platform::kKeyWrite) : nullptr;
  if (!target) return;
  for (const auto& [name, value] : source->Values()) target->WriteValue(name, value);
  for (const auto& child : source->SubKeyNames())
    CopyTree(registry, KeyPath(from, child), KeyPath(to, child));
}

}  // namespace

bool CopySection(platform::Registry& registry, std::u16string_view source, std::u16string_view destination,
                 std::u16string_view name) {
  // An empty name would copy the whole source profile.
  if (name.empty() || name.find(u'\\') != std::u16string_view::npos) return false;
  std::u16string from = KeyPath(source, name);
  if (!registry.OpenKey(RegRoot::CurrentUser, from, platform::kKeyRead)) return false;
  // The destination profile key must exist already; only the section below it is created.
  if (!registry.OpenKey(RegRoot::CurrentUser, destination, platform::kKeyRead)) return false;
  CopyTree(registry, from, KeyPath(destination, name));
  return true;
}

bool CopyMissingSection(platform::Registry& registry, std::u16string_view source,
                        std::u16string_view destination, std::u16string_view name) {
  // An empty name skips this check and goes on to CopySection, which rejects it.
  if (!name.empty() && registry.OpenKey(RegRoot::CurrentUser, KeyPath(destination, name), platform::kKeyRead))
    return false;
  return CopySection(registry, source, destination, name);
}

void StoreCopy::CopyStoresToProfile(std::u16string_view source, std::u16string_view destination,
                                    std::u16string_view oldPath, bool replaceLists,
                                    std::u16string_view newPath) {
  foundation::RegistryHelpers reg(platform_.registry, platform_.system);
  UidLists lists(reg);
  ProfileSections sections(reg);
  // Emptying a list also deletes every section it names in the destination, so afterwards only the
  // copied providers are listed.
  if (replaceLists) {
    lists.DeleteUidList(destination, layout::kStoreProviders);
    lists.DeleteUidList(destination, layout::kServices);
    lists.DeleteUidList(destination, layout::kTransportProviders);
  }
  // An empty oldPath matches every store; otherwise the comparison ignores letter case.
  auto wanted = [&](std::u16string_view path) {
    return oldPath.empty() || text::EqualsNoCase(path, oldPath);
  };
  // The path as the profile stores it, which may differ from oldPath in letter case.
  auto rewrite = [&](const std::u16string& storedPath) {
    if (!oldPath.empty()) ChangePSTinRegistryV5(platform_.registry, destination, storedPath, newPath);
  };
  bool found = false;
  for (const auto& uid : lists.UidList(source, layout::kStoreProviders)) {
    std::u16string path = sections.StoreFilePath(source, uid);
    if (!wanted(path)) continue;
    found = true;
    // AppendUid with always false leaves the list unchanged when the destination already lists
    // this UID.
    CopySection(platform_.registry, source, destination, uid);
    lists.AppendUid(destination, layout::kStoreProviders, uid, false);
    std::u16string service = sections.StoreServiceUid(source, uid);
    // When the service section is missing or the name is empty, CopySection returns false and the
    // service is not listed.
    if (CopySection(platform_.registry, source, destination, service)) {
      lists.AppendUid(destination, layout::kServices, service, false);
    }
    rewrite(path);
  }
  // Transport providers are searched only when no store section matched oldPath.
  if (found) return;
  for (const auto& uid : lists.UidList(source, layout::kTransportProviders)) {
    // The transport key holds the name of its OST section; a transport without one is skipped
    // before any path lookup.
    std::u16string ostSection = sections.Hex(KeyPath(source, uid), layout::kTransportOstSection);
    std::u16string path = ostSection.empty() ? u"" : sections.OstFilePath(source, ostSection);
    if (ostSection.empty() || !wanted(path)) continue;
    // Here the OST section is copied first, then the transport is listed and its own section
    // copied; no service list entry is added.
    CopySection(platform_.registry, source, destination, ostSection);
    lists.AppendUid(destination, layout::kTransportProviders, uid, false);
    CopySection(platform_.registry, source, destination, uid);
    rewrite(path);
  }
}

void StoreCopy::CopyAddressBookProviders(std::u16string_view source, std::u16string_view destination,
                                         std::u16string_view serviceUid) {
  foundation::RegistryHelpers reg(platform_.registry, platform_.system);
  UidLists lists(reg);
  // Every address-book section of the destination is deleted with its list before the source's
  // providers are copied.
  lists.DeleteUidList(destination, layout::kAddressBookProviders);
  for (const auto& uid : lists.UidList(source, layout::kAddressBookProviders)) {
    CopySection(platform_.registry, source, destination, uid);
    lists.AppendUid(destination, layout::kAddressBookProviders, uid, false);
  }
  // serviceUid is appended to the services list, skipped if already listed, whether or not any
  // provider was copied.
  lists.AppendUid(destination, layout::kServices, serviceUid, false);
}

}  // namespace zn::outlook
