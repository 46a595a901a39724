#pragma once
// The junk-mail lists of a profile as the backup stores them ("JUNK.PUID"): one line per value,
// the section's UID, the account it belongs to, the value's name and its bytes as hex, separated
// by "=". The restore writes each value back into the section of the account of the same address.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Registry.h"

namespace zn::backup {

// Outlook before 2010 keeps one set of lists for all accounts, in this section.
inline constexpr std::u16string_view kCommonJunkSection = u"0a0d020000000000c000000000000046";

// A section of the profile that holds junk-mail lists, and the account they belong to: the hex of
// the account's binary "Email", or the text of a string one; empty for the common section.
struct JunkSection {
  std::u16string uid;
  std::u16string account;
};

// From Outlook 2010 on, the sections named by the "Preferences UID" (as hex) of the accounts of
// the account manager that have an address; with an empty accountsKey (older Outlook) the common
// section alone.
std::vector<JunkSection> JunkSections(platform::Registry& registry, std::u16string_view accountsKey);

// A value of the junk-mail properties: safe senders (0418), safe recipients (0419), blocked
// senders (041a) and the options (6100-6103), in any type ("001f041a", "00036101").
bool IsJunkMailValue(std::u16string_view name);

// profileKey: the profile's key below HKEY_CURRENT_USER. accountsKey: its account manager key, whose
// accounts name their sections ("Preferences UID") and addresses ("Email"); empty for Outlook before
// 2010. Lines end with CR LF; empty when no list is kept.
std::u16string JunkMailListText(platform::Registry& registry, std::u16string_view profileKey,
                                std::u16string_view accountsKey);

}  // namespace zn::backup
