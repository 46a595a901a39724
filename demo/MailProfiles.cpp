/*
 * Writes two mail profiles under the version 16 profiles root. Each profile is deleted, recreated
 * with its Global section, and handed to its writer function from a table; the writer makes the
 * data-file services through one StoreCreation, marks the first store as default and writes one
 * mail account. The account number comes from the profile's NextAccountId counter: the office
 * writer advances it itself, while the private writer takes the number just below it after
 * CreateOstService. Finally the office profile is named as the default.
 */
#include <cstdint>
#include <vector>

#include "demo/DemoParts.h"
#include "foundation/RegistryHelpers.h"
#include "outlook/OfficeKeys.h"
#include "outlook/ProfileLayout.h"
#include "outlook/StoreCreation.h"

namespace zn::demo {

namespace {

namespace layout = outlook::layout;
using Bytes = std::vector<uint8_t>;
constexpr auto kUser = platform::RegRoot::CurrentUser;
constexpr char16_t kPop3Clsid[] = u"{ED475411-B0D6-11D2-8C3B-00104B2A6676}";

// UTF-16 little endian with a two-byte terminating zero: u"ab" gives 61 00 62 00 00 00.
Bytes Utf16(std::u16string_view text) {
  Bytes bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  bytes.insert(bytes.end(), 2, 0);
  return bytes;
}

platform::RegValue BinText(std::u16string_view text) {
  return platform::RegBinary(Utf16(text));
}

// A password nobody needs to know (the accounts reach no server), protected for this user as
// Outlook keeps it: the marker byte 02, then the DPAPI blob of the UTF-16 text with its NUL.
std::optional<platform::RegValue> ProtectedPassword(platform::Platform& platform) {
  constexpr char16_t kAlphabet[] = u"ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
  uint8_t random[14];
  // If no random bytes come or the protection fails, nullopt is returned and the caller records a
  // problem instead of a value.
  if (!platform.crypto.Random(random, sizeof random)) return std::nullopt;
  std::u16string password;
  // Each random byte picks a character by r modulo the alphabet length; subtracting one leaves out
  // the array's terminating zero.
  for (uint8_t r : random) password.push_back(kAlphabet[r % (std::size(kAlphabet) - 1)]);
  auto protectedBlob = platform.dpapi.Protect(Utf16(password));
  if (!protectedBlob.ok) return std::nullopt;
  // The marker byte comes first and the protected blob follows it unchanged.
  Bytes value{0x02};
  value.insert(value.end(), protectedBlob.blob.begin(), protectedBlob.blob.end());
  return platform::RegBinary(std::move(value));
}

struct Account {
  std::u16string_view protocol;  // "POP3" or "IMAP"
  std::u16string_view name, email, server, user;
};

// The mail account's values below the account key; the SMTP server logs in as the incoming one.
void WriteAccountValues(DemoWriter& out, const std::u16string& key, const Account& account) {
  const std::u16string p(account.protocol);
  auto text = [&](std::u16string_view name, std::u16string_view value) {
    out.Value(kUser, key, name, BinText(value));
  };
  text(u"Account Name", account.name);
  text(u"Display Name", u"Anna Müller");
  text(u"Email", account.email);
  text(p + u" Server", account.server);
  // The user-name value has a different name for IMAP and POP3. The port is 993 for IMAP and 995
  // for anything else.
  text(p == u"IMAP" ? u"IMAP User Name" : u"POP3 User", account.user);
  out.Dword(kUser, key, p + u" Port", p == u"IMAP" ? 993 : 995);
  out.Dword(kUser, key, p + u" Use SSL", 1);
  // The SMTP host is smtp. followed by the incoming server after its first dot, so a.b.c gives
  // smtp.b.c. With no dot, find returns npos, npos + 1 wraps to 0, and the whole name follows.
  text(u"SMTP Server", u"smtp." + std::u16string(account.server.substr(account.server.find(u'.') + 1)));
  out.Dword(kUser, key, u"SMTP Port", 587);
  out.Dword(kUser, key, u"SMTP Secure Connection", 2);
  if (auto password = ProtectedPassword(out.platform())) {
    out.Value(kUser, key, p + u" Password", *password);
  } else {
    out.Problem(u"Kontopasswort nicht geschützt: " + std::u16string(account.name));
  }
}

uint32_t NextAccountNumber(DemoWriter& out, const std::u16string& manager) {
  foundation::RegistryHelpers reg(out.platform().registry, out.platform().system);
  int32_t next = reg.ReadInteger(foundation::kRootCurrentUser, manager, layout::kNextAccountId);
  // A counter of zero or less gives account number 1.
  return next > 0 ? static_cast<uint32_t>(next) : 1;
}

void MarkDefaultStore(DemoWriter& out, const std::u16string& profileKey, const std::u16string& storeUid) {
  // Writes the four-byte flags value in the store's section below the profile key.
  out.Value(kUser, outlook::KeyPath(profileKey, storeUid), layout::kResourceFlags,
            platform::RegBinary({0x02, 0x00, 0x00, 0x00}));
}

void WriteOfficeProfile(DemoWriter& out, const DemoLayout& demo, outlook::StoreCreation& stores,
                        const std::u16string& key) {
  const std::u16string pst = demo.DataFolder() + kOfficePst;
  // CreatePstService returns the first PST service's UID, which is marked as the default store.
  MarkDefaultStore(out, key, stores.CreatePstService(key, u"anna.mueller@muster-gmbh.de", pst, true));
  stores.CreatePstService(key, u"Projekte 2025", demo.DataFolder() + kProjectsPst, true);
  out.Value(kUser, outlook::KeyPath(key, layout::kAutoArchiveSection), layout::kAutoArchivePath,
            BinText(demo.DataFolder() + kArchivePst));

  const std::u16string manager = outlook::KeyPath(key, layout::kAccountManager);
  // The account takes the counter's current number. The counter is set to number + 1 only after
  // the account's values are written.
  uint32_t number = NextAccountNumber(out, manager);
  const std::u16string account = outlook::KeyPath(manager, outlook::AccountKeyName(number));
  out.String(kUser, account, u"clsid", kPop3Clsid);
  out.Value(kUser, account, u"Delivery Store EntryID", platform::RegBinary(outlook::PstEntryId(pst)));
  WriteAccountValues(out, account,
                     {u"POP3", u"anna.mueller@muster-gmbh.de", u"anna.mueller@muster-gmbh.de",
                      u"pop.muster-gmbh.de", u"anna.mueller"});
  out.Dword(kUser, manager, layout::kNextAccountId, number + 1);
}

void WritePrivateProfile(DemoWriter& out, const DemoLayout& demo, outlook::StoreCreation& stores,
                         const std::u16string& key) {
  MarkDefaultStore(out, key, stores.CreatePstService(key, u"Privat", demo.DataFolder() + kPrivatePst, true));
  // The Internet-folder OST of an IMAP account: the store creation adds its account, which then
  // gets the account's mail values.
  stores.CreateOstService(key, u"anna.privat@web.de", demo.OstFolder() + kPrivateOst, true);
  const std::u16string manager = outlook::KeyPath(key, layout::kAccountManager);
  // The account made with the OST is the one just below the counter, so this must be read after
  // CreateOstService.
  const std::u16string account =
      outlook::KeyPath(manager, outlook::AccountKeyName(NextAccountNumber(out, manager) - 1));
  WriteAccountValues(out, account,
                     {u"IMAP", u"anna.privat@web.de", u"anna.privat@web.de", u"imap.web.de", u"anna.privat"});
}

}  // namespace

void WriteMailProfiles(DemoWriter& out, const DemoLayout& demo) {
  using Writer = void (*)(DemoWriter&, const DemoLayout&, outlook::StoreCreation&, const std::u16string&);
  struct Profile {
    const char16_t* name;
    Writer write;
  };
  // Profiles are written in table order, the office one first.
  constexpr Profile kProfiles[] = {{kOfficeProfile, WriteOfficeProfile},
                                   {kPrivateProfile, WritePrivateProfile}};
  foundation::RegistryHelpers reg(out.platform().registry, out.platform().system);
  outlook::StoreCreation stores(out.platform());
  const std::u16string root = outlook::ProfilesRoot(u"16");
  for (const Profile& profile : kProfiles) {
    const std::u16string key = outlook::KeyPath(root, profile.name);
    // A profile of an earlier run is replaced, not extended.
    reg.DeleteKeyTree(foundation::kRootCurrentUser, key);
    // Without the Global section key the profile is skipped and its writer not called; the other
    // profile is still written.
    if (!reg.CreateKey(foundation::kRootCurrentUser, outlook::KeyPath(key, layout::kGlobalSection))) {
      out.Problem(u"Profil nicht angelegt: " + std::u16string(profile.name));
      continue;
    }
    profile.write(out, demo, stores, key);
  }
  // The default profile is set even when creating the office profile failed.
  out.String(kUser, outlook::OutlookKey(u"16"), u"DefaultProfile", kOfficeProfile);
}

}  // namespace zn::demo
