#pragma once
// How Outlook keeps a mail profile in the registry (below HKEY_CURRENT_USER): every subkey of a
// profile is a section named by a 16-byte UID in 32 hex digits; its values are named by the
// lower-case 8-digit hex tag of a MAPI property.

#include <cstdint>
#include <string>
#include <string_view>

namespace zn::outlook {

// parent + "\" + child: a profile below the profiles root, a section below a profile.
inline std::u16string KeyPath(std::u16string_view parent, std::u16string_view child) {
  return std::u16string(parent) + u"\\" + std::u16string(child);
}

// The account manager's subkey of an account number: "%.08x".
inline std::u16string AccountKeyName(uint32_t number) {
  std::u16string name(8, u'0');
  for (int i = 7; i >= 0; --i, number >>= 4) name[i] = u"0123456789abcdef"[number & 15];
  return name;
}

}  // namespace zn::outlook

namespace zn::outlook::layout {

// Sections.
inline constexpr char16_t kGlobalSection[] = u"9207f3e0a3b11019908b08002b2a56c2";
inline constexpr char16_t kAutoArchiveSection[] = u"0a0d020000000000c000000000000046";
inline constexpr char16_t kAccountManager[] = u"9375CFF0413111d3B88A00104B2A6676";

// UID lists of the global section.
inline constexpr char16_t kStoreProviders[] = u"01023d00";
inline constexpr char16_t kAddressBookProviders[] = u"01023d01";
inline constexpr char16_t kTransportProviders[] = u"01023d02";
inline constexpr char16_t kServices[] = u"01023d0e";

// Properties of sections.
inline constexpr char16_t kPstPath[] = u"001f6700";
inline constexpr char16_t kPstPath8[] = u"001e6700";
inline constexpr char16_t kDisplayName[] = u"001f3001";
inline constexpr char16_t kDisplayName8[] = u"001e3001";
inline constexpr char16_t kResourceFlags[] = u"00033009";
inline constexpr char16_t kServiceUid[] = u"01023d0c";
inline constexpr char16_t kOfflineStorePath[] = u"001f6610";
inline constexpr char16_t kOfflineStorePath8[] = u"001e6610";
inline constexpr char16_t kTransportOstSection[] = u"01023d15";
inline constexpr char16_t kServiceName[] = u"001f3d09";
inline constexpr char16_t kServiceName8[] = u"001e3d09";
inline constexpr char16_t kAutoArchivePath[] = u"001e0324";
inline constexpr char16_t kExchangeServer[] = u"001f662a";
inline constexpr char16_t kHotmailPassword[] = u"0102686e";

// Resource flags of the default store, as hex of the four stored bytes.
inline constexpr char16_t kDefaultStoreFlags[] = u"02000000";
inline constexpr char16_t kPstServiceName[] = u"MSUPST MS";
inline constexpr char16_t kInternetStoreServiceName[] = u"INTERSTORE";

// The account manager.
inline constexpr char16_t kNextAccountId[] = u"NextAccountID";
inline constexpr char16_t kAddressBookAccounts[] = u"{ED475419-B0D6-11D2-8C3B-00104B2A6676}";
inline constexpr char16_t kDataFileAccounts[] = u"{ED475420-B0D6-11D2-8C3B-00104B2A6676}";
inline constexpr char16_t kPstAccountClsid[] = u"{ED475414-B0D6-11D2-8C3B-00104B2A6676}";
inline constexpr char16_t kOstAccountClsid[] = u"{ED475412-B0D6-11D2-8C3B-00104B2A6676}";

}  // namespace zn::outlook::layout
