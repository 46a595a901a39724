/*
 * Collects the junk-mail settings of an Outlook profile from the current user's registry as lines
 * of text. JunkSections lists one section per account: the hex of its Preferences UID paired with
 * the account's e-mail. When no accounts key is given, it lists a single common section instead.
 * JunkMailListText opens each section's key under the profile key and writes every junk-mail value
 * found there as uid=account=name=hex.
 */
#include "backup/JunkMailList.h"

#include <vector>

#include "foundation/HexText.h"
#include "outlook/AccountReader.h"
#include "text/Case.h"

namespace zn::backup {
namespace {

// The junk-mail properties: safe senders, safe recipients, blocked senders, and the options
// (include contacts, level, add recipients to the safe senders, links in phishing mail).
constexpr std::u16string_view kJunkProperties[] = {u"0418", u"0419", u"041a", u"6100",
                                                   u"6101", u"6102", u"6103"};

// The value's raw bytes as hex text, used for UIDs, binary e-mail values and the saved values
// alike.
std::u16string HexOf(const platform::RegValue& value) {
  return foundation::HexOfBytes(
      std::string_view(reinterpret_cast<const char*>(value.data.data()), value.data.size()));
}

}  // namespace

bool IsJunkMailValue(std::u16string_view name) {
  // The name must have exactly eight characters. The first four are not checked, and the last four
  // must match a junk property without regard to case, so a name ending in 041A matches 041a.
  if (name.size() != 8) return false;
  for (auto property : kJunkProperties)
    if (text::EqualsNoCase(name.substr(4), property)) return true;
  return false;
}

std::vector<JunkSection> JunkSections(platform::Registry& registry, std::u16string_view accountsKey) {
  // Without an accounts key there is one section, with kCommonJunkSection as its uid and an empty
  // account.
  if (accountsKey.empty()) return {{std::u16string(kCommonJunkSection), {}}};
  std::vector<JunkSection> sections;
  const std::u16string managerKey(accountsKey);
  auto manager = registry.OpenKey(platform::RegRoot::CurrentUser, managerKey, platform::kKeyRead);
  // If the accounts key cannot be opened, there are no sections and the list text is empty.
  if (!manager) return sections;
  for (const auto& name : manager->SubKeyNames()) {
    auto account =
        registry.OpenKey(platform::RegRoot::CurrentUser, managerKey + u"\\" + name, platform::kKeyRead);
    if (!account) continue;
    auto uid = account->ReadValue(u"Preferences UID");
    auto email = account->ReadValue(u"Email");
    // Accounts without a non-empty Preferences UID or without an Email value are skipped.
    if (!uid || uid->data.empty() || !email) continue;
    // A binary e-mail value is kept as hex, any other type is read as text; an empty result drops
    // the account.
    JunkSection section{HexOf(*uid), email->type == platform::kRegBinary
                                         ? HexOf(*email)
                                         : outlook::ReadTextValue(*account, u"Email")};
    if (!section.account.empty()) sections.push_back(std::move(section));
  }
  return sections;
}

std::u16string JunkMailListText(platform::Registry& registry, std::u16string_view profileKey,
                                std::u16string_view accountsKey) {
  std::u16string text;
  for (const auto& section : JunkSections(registry, accountsKey)) {
    auto key = registry.OpenKey(platform::RegRoot::CurrentUser,
                                std::u16string(profileKey) + u"\\" + section.uid, platform::kKeyRead);
    // A section whose key is missing under the profile is skipped without notice.
    if (!key) continue;
    for (const auto& [name, value] : key->Values()) {
      if (!IsJunkMailValue(name)) continue;
      text += section.uid + u"=" + section.account + u"=" + name + u"=" + HexOf(value) + u"\r\n";
    }
  }
  return text;
}

}  // namespace zn::backup
