#pragma once
// Registry paths (below HKEY_CURRENT_USER unless said otherwise) formed from an Outlook version
// text such as "16".

#include <string>
#include <string_view>

namespace zn::outlook {

// The profiles of Outlook up to 2010 (14), below the Windows Messaging Subsystem.
inline constexpr char16_t kMessagingProfiles[] =
    u"Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows Messaging Subsystem\\Profiles";

// The version as a number; -1 when the text is empty or no number.
int VersionNumber(std::u16string_view version);
// "Software\Microsoft\Office\16.0\" + tail.
std::u16string OfficeKey(std::u16string_view version, std::u16string_view tail);
// "Software\Microsoft\Office\16.0\Outlook".
std::u16string OutlookKey(std::u16string_view version);
// Where the mail profiles live: below the Office key from Outlook 2013 (15) on, else (also while
// no version is chosen) below the Windows Messaging Subsystem.
std::u16string ProfilesRoot(std::u16string_view version);
// The account manager section of a profile as the version keeps it (before the fallback that
// ProfileStore::AccountManagerKey applies).
std::u16string AccountManagerKeyOf(std::u16string_view version, std::u16string_view profile);
// The older place of the account manager, used when the version's key does not exist.
std::u16string FallbackAccountManagerKey(std::u16string_view profile);

}  // namespace zn::outlook
