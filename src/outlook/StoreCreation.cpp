/*
 * Builds new PST or OST store services in a profile by writing registry sections with the values
 * and byte layouts fixed below. Create draws two fresh UIDs and lists them as a store provider and
 * a service. It then uses the Kind's two builder functions to write a store section that points at
 * the service and a service section that points back at the store. AddAccount can then write an
 * account under the profile's account manager and record its number. The small byte helpers
 * assemble every binary value, so entry IDs and text values share one little-endian UTF-16
 * encoding.
 */
#include "outlook/StoreCreation.h"

#include <utility>

#include "foundation/RegistryHelpers.h"
#include "outlook/HexBytes.h"
#include "outlook/ProfileLayout.h"
#include "outlook/UidLists.h"
#include "text/Case.h"
#include "text/Numbers.h"

namespace zn::outlook {

namespace {

using platform::RegValue;
using Section = std::vector<std::pair<std::u16string, RegValue>>;
using Bytes = std::vector<uint8_t>;

// Provider UIDs are stored as UTF-16 text without a terminating NUL under 001f3d13, unlike the
// Text values, which end in two zero bytes.
constexpr char16_t kPstProviderUid[] = u"{6485D26A-C2AC-11D1-AD3E-10A0C911C9C0}";
constexpr char16_t kOstProviderUid[] = u"{6485D262-C2AC-11D1-AD3E-10A0C911C9C0}";

// Fixed bytes of the tables, written as hex.
Bytes Hex(std::u16string_view hex) {
  // Assumes valid hex: it is called only with the fixed literals in this file, so the optional is
  // dereferenced directly.
  return *BytesOfHex(hex);
}

// Little-endian UTF-16, two bytes per code unit; for example "AB" with withNul gives 41 00 42 00
// 00 00.
Bytes Utf16(std::u16string_view text, bool withNul) {
  Bytes bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  if (withNul) bytes.insert(bytes.end(), 2, 0);
  return bytes;
}

// One byte per char. The call with {"mspst.dll\0", 10} keeps the NUL and gives 10 bytes, while the
// plain literal "pstprx.dll" converts up to its end and also gives 10 bytes, without a NUL.
Bytes Latin1(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// Concatenates the parts in list order.
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

RegValue Bin(Bytes bytes) {
  return platform::RegBinary(std::move(bytes));
}
// A text property stored as REG_BINARY holding NUL-terminated UTF-16, not as a registry string.
RegValue Text(std::u16string_view text) {
  return Bin(Utf16(text, true));
}

const Bytes kMapiProviderUid = Hex(u"38A1BB1005E5101AA1BB08002B2A56C2");
const Bytes kPstStoreUid = Hex(u"4E495441F9BFB80100AA0037D96E0000");

// service is the 16 bytes of the service UID, stored under 01023d0c so the store section names its
// service; the path appears both as text and inside the entry ID.
Section PstStore(std::u16string_view name, std::u16string_view path, const Bytes& service) {
  return {{u"00033009", Bin(Hex(u"00000000"))},
          {u"00033e03", Bin(Hex(u"21000000"))},
          {u"001f3001", Text(name)},
          {u"001f3006", Text(u"Outlook-Datendatei")},
          {u"001f300a", Text(u"mspst.dll")},
          {u"001e3d09", Text(layout::kPstServiceName)},
          {u"001f3d13", Bin(Utf16(kPstProviderUid, false))},
          {u"001f6700", Text(path)},
          {u"01020fff", Bin(PstEntryId(path))},
          {u"01023414", Bin(kPstStoreUid)},
          {u"01023d0c", Bin(service)}};
}

// The unnamed path and service parameters are unused; they keep the signature shared with
// OstService so both fit Kind::service. store goes under 01023d00, linking back to the store
// section.
Section PstService(std::u16string_view name, std::u16string_view, const Bytes& store, const Bytes&) {
  return {{u"00033009", Bin(Hex(u"02000000"))},
          {u"001f3001", Text(name)},
          {u"001e3d09", Text(layout::kPstServiceName)},
          {u"001f3d0a", Text(u"mspst.dll")},
          {u"001f3d0b", Text(u"PSTServiceEntry")},
          {u"001f3d13", Bin(Utf16(kPstProviderUid, false))},
          {u"01023d00", Bin(store)},
          {u"101e3d0f", Bin(Join({Hex(u"0100000008000000"), Latin1({"mspst.dll\0", 10}), Hex(u"0000")}))}};
}

// The entry ID is built once and stored under both 01020ffb and 01020fff, and the service bytes
// under both 01020ff9 and 01023d0c; 001e6603 is a real registry string, unlike the other values.
Section OstStore(std::u16string_view name, std::u16string_view path, const Bytes& service) {
  Bytes entryId = OstEntryId(path);
  return {{u"00033009", Bin(Hex(u"00000000"))},
          {u"00033e03", Bin(Hex(u"21000000"))},
          {u"00036601", Bin(Hex(u"00000000"))},
          {u"00036702", Bin(Hex(u"00000010"))},
          {u"001e6603", platform::RegString(u"profile_user")},
          {u"001f3001", Text(name)},
          {u"001f3006", Text(u"Internetordner")},
          {u"001f300a", Text(u"pstprx.dll")},
          {u"001e3d09", Text(layout::kInternetStoreServiceName)},
          {u"001f3d13", Bin(Utf16(kOstProviderUid, false))},
          {u"001f6700", Text(path)},
          {u"01020ff9", Bin(service)},
          {u"01020ffb", Bin(entryId)},
          {u"01020fff", Bin(entryId)},
          {u"01023d0c", Bin(service)}};
}

// Like OstStore, but the path is repeated under 001f6610 and 001f6700; its 101e3d0f value ends
// with "pstprx.dll" without a NUL, while PstService's carries the NUL from its ten-byte literal.
Section OstService(std::u16string_view name, std::u16string_view path, const Bytes& store,
                   const Bytes& service) {
  Bytes entryId = OstEntryId(path);
  return {{u"00033009", Bin(Hex(u"20000000"))},
          {u"00036601", Bin(Hex(u"00000000"))},
          {u"0003661c", Bin(Hex(u"22000000"))},
          {u"00036624", Bin(Hex(u"01000000"))},
          {u"00036706", Bin(Hex(u"05000000"))},
          {u"00036770", Bin(Hex(u"02000000"))},
          {u"001e6603", platform::RegString(u"profile_user")},
          {u"001f3001", Text(name)},
          {u"001e3d09", Text(layout::kInternetStoreServiceName)},
          {u"001f3d0a", Text(u"pstprx.dll")},
          {u"001f3d0b", Text(u"PRXServiceEntry@40")},
          {u"001f3d13", Bin(Utf16(kOstProviderUid, false))},
          {u"001f6610", Text(path)},
          {u"001f6700", Text(path)},
          {u"01020ff9", Bin(service)},
          {u"01020ffb", Bin(entryId)},
          {u"01020fff", Bin(entryId)},
          {u"01023d00", Bin(store)},
          {u"101e3d0f", Bin(Join({Hex(u"0100000008000000"), Latin1("pstprx.dll"), Hex(u"0000")}))}};
}

// Creates or opens the key and writes each value in order; returns false only when the key cannot
// be created, and then nothing is written.
bool WriteSection(platform::Registry& registry, const std::u16string& key, const Section& values) {
  auto section = registry.CreateKey(platform::RegRoot::CurrentUser, key, platform::kKeyWrite);
  if (!section) return false;
  for (const auto& [name, value] : values) section->WriteValue(name, value);
  return true;
}

}  // namespace

// Selects between the PST and OST variants: builders for the two sections plus the data AddAccount
// needs.
struct StoreCreation::Kind {
  Section (*store)(std::u16string_view name, std::u16string_view path, const Bytes& service);
  Section (*service)(std::u16string_view name, std::u16string_view path, const Bytes& store,
                     const Bytes& service);
  const char16_t* extension;  // upper case
  const char16_t* accountClsid;
  // True for the PST kind only: then the account also gets a Service Name value.
  bool accountHasServiceName;
};

// Layout: 4 zero bytes, the 16-byte provider UID, 2 zero bytes, "mspst.dll" with its NUL, 4 zero
// bytes, the 16-byte store UID, 2 zero bytes, then the NUL-terminated UTF-16 path. An 8-character
// path gives 54 + 18 = 72 bytes.
std::vector<uint8_t> PstEntryId(std::u16string_view path) {
  return Join({Hex(u"00000000"), kMapiProviderUid, Hex(u"0000"), Latin1({"mspst.dll\0", 10}),
               Hex(u"00000000"), kPstStoreUid, Hex(u"0000"), Utf16(path, true)});
}

// Same start as PstEntryId, then "pstprx.dll" without a NUL, 8 zero bytes and an 18-byte fixed
// block, so the fixed part is 58 bytes and an 8-character path makes 76.
std::vector<uint8_t> OstEntryId(std::u16string_view path) {
  return Join({Hex(u"00000000"), kMapiProviderUid, Hex(u"0000"), Latin1("pstprx.dll"), Bytes(8, 0),
               Hex(u"E92FEB759650448683B87DE522AA49480000"), Utf16(path, true)});
}

std::u16string StoreCreation::CreatePstService(std::u16string_view profileKey,
                                               std::u16string_view displayName, std::u16string_view path,
                                               bool addAccount) {
  // Built once on the first call; the function pointers refer to the builders above.
  static const Kind kPst{PstStore, PstService, u".PST", layout::kPstAccountClsid, true};
  return Create(kPst, profileKey, displayName, path, addAccount);
}

std::u16string StoreCreation::CreateOstService(std::u16string_view profileKey,
                                               std::u16string_view displayName, std::u16string_view path,
                                               bool addAccount) {
  static const Kind kOst{OstStore, OstService, u".OST", layout::kOstAccountClsid, false};
  return Create(kOst, profileKey, displayName, path, addAccount);
}

std::u16string StoreCreation::Create(const Kind& kind, std::u16string_view profileKey,
                                     std::u16string_view displayName, std::u16string_view path,
                                     bool addAccount) {
  foundation::RegistryHelpers reg(platform_.registry, platform_.system);
  UidLists lists(reg);
  // Both UIDs are 32 upper-case hex digits from NewUid, which is why the UidBytes results below
  // are dereferenced directly.
  std::u16string storeUid = NewUid(), serviceUid = NewUid();
  Bytes store = *UidBytes(storeUid), service = *UidBytes(serviceUid);
  // The UIDs are listed before their sections are written; the profile key is used as given, with
  // no check that it exists.
  lists.AppendUid(profileKey, layout::kStoreProviders, storeUid, false);
  lists.AppendUid(profileKey, layout::kServices, serviceUid, false);
  // Each section gets the other's UID bytes: the store records its service, and the service
  // records its store.
  WriteSection(platform_.registry, KeyPath(profileKey, storeUid), kind.store(displayName, path, service));
  WriteSection(platform_.registry, KeyPath(profileKey, serviceUid),
               kind.service(displayName, path, store, service));
  // Without the matching extension no account is written, even when addAccount is set; for example
  // a PST service for "mail.PST" gets one, for "mail.dat" not.
  if (addAccount && text::EndsWithNoCase(path, kind.extension))
    AddAccount(kind, profileKey, displayName, service);
  // The store UID is returned in NewUid's upper-case form; the lists hold it as bytes, and
  // SplitUids reads it back in lower case.
  return storeUid;
}

void StoreCreation::AddAccount(const Kind& kind, std::u16string_view profileKey,
                               std::u16string_view displayName, const Bytes& serviceUid) {
  foundation::RegistryHelpers reg(platform_.registry, platform_.system);
  std::u16string manager = KeyPath(profileKey, layout::kAccountManager);
  int32_t next = reg.ReadInteger(foundation::kRootCurrentUser, manager, layout::kNextAccountId);
  // A NextAccountID that reads as zero or negative starts the search at 1.
  uint32_t number = next > 0 ? static_cast<uint32_t>(next) : 1;
  // Never overwrite an account that exists already (a missing or stale NextAccountID).
  while (reg.KeyExists(foundation::kRootCurrentUser, KeyPath(manager, AccountKeyName(number)))) ++number;
  Section account{{u"Account Name", Text(displayName)}, {u"clsid", platform::RegString(kind.accountClsid)}};
  // Only the PST kind adds Service Name, so the values go name, clsid, then Service Name if any,
  // then Service UID.
  if (kind.accountHasServiceName) account.emplace_back(u"Service Name", Text(layout::kPstServiceName));
  account.emplace_back(u"Service UID", Bin(serviceUid));
  WriteSection(platform_.registry, KeyPath(manager, AccountKeyName(number)), account);
  // The number is recorded in the data-file account list, then NextAccountID moves past it, so the
  // next call starts above every number used here.
  AppendAccountNumber(profileKey, number);
  reg.WriteInteger(foundation::kRootCurrentUser, manager, layout::kNextAccountId,
                   static_cast<int32_t>(number + 1));
}

bool StoreCreation::AppendAccountNumber(std::u16string_view profileKey, uint32_t number) {
  foundation::RegistryHelpers reg(platform_.registry, platform_.system);
  std::u16string manager = KeyPath(profileKey, layout::kAccountManager);
  auto list = reg.ReadRawBinary(foundation::kRootCurrentUser, manager, layout::kDataFileAccounts);
  // Appends number as four little-endian bytes to the existing list: 5 gives 05 00 00 00, and 258
  // gives 02 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) list.push_back(static_cast<uint8_t>(number >> shift));
  return reg.WriteBinary(foundation::kRootCurrentUser, manager, layout::kDataFileAccounts, list);
}

}  // namespace zn::outlook
