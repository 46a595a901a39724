/*
 * Builds HKEY_CURRENT_USER registry paths from an Outlook version text. The number parsed by
 * VersionNumber decides whether a path goes below the versioned Office key or below the Windows
 * Messaging Subsystem. Text that is not a number, or is negative, gives -1, so ProfilesRoot uses
 * the old place for it.
 */
#include "outlook/OfficeKeys.h"

#include "outlook/ProfileLayout.h"
#include "text/Numbers.h"

namespace zn::outlook {

int VersionNumber(std::u16string_view version) {
  auto number = text::ParseInt(version);
  // A negative number counts as no version: "-5" gives -1, just as empty text does.
  return number && *number >= 0 ? *number : -1;
}

std::u16string OfficeKey(std::u16string_view version, std::u16string_view tail) {
  return u"Software\\Microsoft\\Office\\" + std::u16string(version) + u".0\\" + std::u16string(tail);
}

std::u16string OutlookKey(std::u16string_view version) {
  return OfficeKey(version, u"Outlook");
}

std::u16string ProfilesRoot(std::u16string_view version) {
  // "15" gives "Software\Microsoft\Office\15.0\Outlook\Profiles"; 14, any lower number and -1 give
  // kMessagingProfiles.
  if (VersionNumber(version) > 14) return OfficeKey(version, u"Outlook\\Profiles");
  return kMessagingProfiles;
}

std::u16string AccountManagerKeyOf(std::u16string_view version, std::u16string_view profile) {
  switch (VersionNumber(version)) {
    case 9:
      return u"Software\\Microsoft\\Office\\Outlook\\OMI Account Manager";
    case 10:
    case 11:
    case 12:
    case 14:
      // Only 10, 11, 12 and 14 use the messaging profiles. 13 is not listed, so it takes the
      // default branch.
      return KeyPath(KeyPath(kMessagingProfiles, profile), layout::kAccountManager);
    default:
      // Any other number, including 13, -1 and 15 on, uses the Office key: "16" and "Mail" give
      // ...\Office\16.0\Outlook\Profiles\Mail\9375CFF0413111d3B88A00104B2A6676.
      return KeyPath(KeyPath(OfficeKey(version, u"Outlook\\Profiles"), profile), layout::kAccountManager);
  }
}

std::u16string FallbackAccountManagerKey(std::u16string_view profile) {
  return KeyPath(KeyPath(u"Software\\Microsoft\\Windows Messaging Subsystem\\Profiles", profile),
                 layout::kAccountManager);
}

}  // namespace zn::outlook
