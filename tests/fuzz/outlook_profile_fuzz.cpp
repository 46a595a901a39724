// The profile readers over an arbitrary profile tree in the in-memory registry: sections, values
// of any type and UID lists that point anywhere. Nothing may crash; the data-file lists stay
// parallel and free of empty or repeated paths; rewriting a path twice changes nothing the second
// time; the account reader survives every value type.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "foundation/RegistryHelpers.h"
#include "outlook/AccountReader.h"
#include "outlook/AddressBookRepair.h"
#include "outlook/DataFiles.h"
#include "outlook/PathRewrite.h"
#include "outlook/ProfileLayout.h"
#include "outlook/ProfileNames.h"
#include "outlook/ProfileSections.h"
#include "outlook/Profiles.h"
#include "outlook/PstHeader.h"
#include "outlook/StoreCopy.h"
#include "outlook/UidLists.h"
#include "support/FakePlatform.h"
#include "text/Case.h"

namespace {

using namespace zn;
using platform::RegRoot;

// Root under the current user that the profile lister, ReadDataFiles and both Dump snapshots all
// work from; kProfile is the one profile the input fills, kOther an empty second profile created
// later as the copy target.
constexpr char16_t kRoot[] = u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles";
const std::u16string kProfile = std::u16string(kRoot) + u"\\Outlook";
const std::u16string kOther = std::u16string(kRoot) + u"\\Kopie";

// Two pairs that differ only in their last character, so lookups must match a whole UID and not a
// prefix; each one is also a section name in kSections, so UID lists written by Build point at
// sections the input may or may not have filled.
const char16_t* const kUids[] = {u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1", u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa2",
                                 u"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb1", u"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb2"};
// Keys below kProfile that a record can write into, picked by an input byte modulo 9: the global
// section, the four UID sections, the auto-archive section, the account manager and two numbered
// account subkeys.
const std::u16string kSections[] = {outlook::layout::kGlobalSection,
                                    kUids[0],
                                    kUids[1],
                                    kUids[2],
                                    kUids[3],
                                    outlook::layout::kAutoArchiveSection,
                                    std::u16string(outlook::layout::kAccountManager),
                                    std::u16string(outlook::layout::kAccountManager) + u"\\00000001",
                                    std::u16string(outlook::layout::kAccountManager) + u"\\00000002"};
// Value names a record can write, picked by an input byte modulo the count; any name can land in
// any section with any type, so each reader meets its values in the wrong place, with the wrong
// type or with any length up to 63 bytes.
const char16_t* const kNames[] = {
    u"01023d00",      u"01023d01",       u"01023d02",
    u"01023d0e",      u"001f6700",       u"001e6700",
    u"001f3001",      u"001e3001",       u"00033009",
    u"01023d0c",      u"001f6610",       u"001e6610",
    u"01023d15",      u"001f3d09",       u"001e3d09",
    u"001e0324",      u"101e3d0f",       u"001f662a",
    u"0102686e",      u"NextAccountID",  u"{ED475419-B0D6-11D2-8C3B-00104B2A6676}",
    u"clsid",         u"Account Name",   u"Service Name",
    u"Service UID",   u"Identity Eid",   u"POP3 Server",
    u"POP3 Port",     u"POP3 User",      u"POP3 Password",
    u"IMAP Server",   u"IMAP Use SSL",   u"SMTP Server",
    u"SMTP Password", u"EAS Server Url", u"EAS Password",
    u"Display Name",  u"Email"};
// Types for record kinds 0 to 4; kind 5 is also written as binary but with UID-list contents.
const uint32_t kTypes[] = {platform::kRegBinary, platform::kRegSz, platform::kRegDword,
                           platform::kRegExpandSz, platform::kRegMultiSz};

// Read cursor over the fuzz bytes; past the end every read yields zero or nothing and the cursor
// stays put.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  // Returning 0 at the end lets a record that is cut off still complete, with section 0, name 0,
  // kind 0 and no data.
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Returns at most n bytes, fewer when the input runs out first.
  std::vector<uint8_t> Bytes(size_t n) {
    std::vector<uint8_t> out;
    while (n-- > 0 && at_ < size_) out.push_back(data_[at_++]);
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_, at_ = 0;
};

// Each record: section, value name, kind, length, data. Kind 5 writes a UID list whose data
// bytes choose the UIDs.
void Build(platform::Registry& registry, Input& in) {
  // The first Byte of each record is read while input is left, so every pass consumes at least one
  // byte and the loop always ends.
  while (!in.Empty()) {
    const std::u16string& section = kSections[in.Byte() % std::size(kSections)];
    const char16_t* name = kNames[in.Byte() % std::size(kNames)];
    uint8_t kind = in.Byte() % 6;
    // Length is one byte modulo 64, so a length byte of 70 asks for 6 data bytes.
    std::vector<uint8_t> data = in.Bytes(in.Byte() % 64);
    if (kind == 5) {
      std::vector<uint8_t> list;
      // Each data byte picks a UID modulo 4, and the list is their byte forms one after another;
      // data {1, 6} gives kUids[1] then kUids[2], and an empty data vector gives an empty list.
      for (uint8_t pick : data) {
        auto uid = outlook::UidBytes(kUids[pick % std::size(kUids)]);
        list.insert(list.end(), uid->begin(), uid->end());
      }
      data = list;
    }
    // A later record with the same section and name overwrites the earlier value, so only the last
    // one counts.
    auto key =
        registry.CreateKey(RegRoot::CurrentUser, outlook::KeyPath(kProfile, section), platform::kKeyWrite);
    key->WriteValue(name, platform::RegValue{kind == 5 ? platform::kRegBinary : kTypes[kind], data});
  }
}

// Flattens a key tree into a map keyed by path, "|" and value name, so that two snapshots of the
// registry can be compared with ==; a key that cannot be opened adds nothing.
void Dump(platform::Registry& registry, const std::u16string& path,
          std::map<std::u16string, platform::RegValue>& out) {
  auto key = registry.OpenKey(RegRoot::CurrentUser, path, platform::kKeyRead);
  if (!key) return;
  for (auto& [name, value] : key->Values()) out[path + u"|" + name] = value;
  for (const auto& child : key->SubKeyNames()) Dump(registry, outlook::KeyPath(path, child), out);
}

// The four per-file vectors must have the same length, and each path must be non-empty and differ
// from every other path in more than letter case.
void CheckDataFiles(const outlook::MailProfile& profile) {
  size_t n = profile.FDataFile.size();
  if (profile.FDataFileRemarks.size() != n || profile.FDataFileSize.size() != n ||
      profile.FAnsiFormat.size() != n) {
    std::abort();
  }
  for (size_t i = 0; i < n; ++i) {
    if (profile.FDataFile[i].empty()) std::abort();
    for (size_t j = i + 1; j < n; ++j) {
      if (text::EqualsNoCase(profile.FDataFile[i], profile.FDataFile[j])) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A fresh fake platform per input, so no registry state carries over from one run to the next.
  test::FakePlatform fake;
  Input in(data, size);
  Build(fake.registry, in);
  foundation::RegistryHelpers reg(fake.registry, fake.system);

  std::vector<outlook::MailProfile> profiles;
  outlook::Profiles(fake.platform, u"16").ListProfiles(profiles);
  for (auto& profile : profiles) {
    // Reads with false and then with true on the same profile object, checking after each, so the
    // second call must keep the lists parallel and free of repeats even when it starts from what
    // the first call left.
    outlook::ReadDataFiles(fake.platform, profile, kRoot, false);
    CheckDataFiles(profile);
    outlook::ReadDataFiles(fake.platform, profile, kRoot, true);
    CheckDataFiles(profile);
  }
  outlook::ProfileSections sections(reg);
  // The results are not checked; these lookups only must not crash on sections that are missing,
  // mistyped or cut short.
  for (const char16_t* uid : kUids) {
    sections.StoreFilePath(kProfile, uid);
    sections.ServiceStorePath(kProfile, uid);
  }
  sections.ContactsServiceUid(kProfile);
  sections.HasDefaultNonInternetStore(kProfile);

  std::vector<outlook::TAccount> accounts;
  outlook::AccountReader(fake.platform, u"16")
      .ReadAccounts(outlook::KeyPath(kProfile, outlook::layout::kAccountManager), accounts);

  // The same bytes read as UTF-16 units; an odd last byte is dropped, and for any name the file
  // name must stay at most 185 characters.
  std::u16string name(reinterpret_cast<const char16_t*>(data), size / 2);
  if (outlook::ProfileFileName(name).size() > 185) std::abort();
  outlook::ProfileDisplayName(name);
  outlook::FlagsAnsiFormat(std::string_view(reinterpret_cast<const char*>(data), size), size);

  // The target profile key must exist before the copy.
  fake.registry.CreateKey(RegRoot::CurrentUser, kOther, platform::kKeyWrite);
  outlook::StoreCopy(fake.platform).CopyStoresToProfile(kProfile, kOther, u"", true, u"");
  // Rewriting the same path a second time must leave every value below kRoot as the first rewrite
  // left it.
  outlook::ChangePSTinRegistryV5(fake.registry, kProfile, u"C:\\A.pst", u"D:\\Neu\\B.pst");
  std::map<std::u16string, platform::RegValue> once, twice;
  Dump(fake.registry, kRoot, once);
  outlook::ChangePSTinRegistryV5(fake.registry, kProfile, u"C:\\A.pst", u"D:\\Neu\\B.pst");
  Dump(fake.registry, kRoot, twice);
  if (once != twice) std::abort();
  // The repair runs last, over whatever the copy and both rewrites produced.
  outlook::RepairAddressBookSection(fake.platform, kProfile);
  return 0;
}
