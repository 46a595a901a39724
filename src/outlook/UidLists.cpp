/*
 * Reads and writes provider lists in a profile's global section, stored as REG_BINARY values of
 * concatenated 16-byte UIDs, and converts between that form and 32-digit hex UID strings. UidList
 * splits a list into lower-case UIDs, and the writers rebuild the whole value from a vector of
 * UIDs. DeleteUidList also removes each listed UID's section.
 */
#include "outlook/UidLists.h"

#include <random>

#include "outlook/HexBytes.h"
#include "outlook/ProfileLayout.h"
#include "text/Case.h"

namespace zn::outlook {

namespace {

std::u16string GlobalSection(std::u16string_view profileKey) {
  return KeyPath(profileKey, layout::kGlobalSection);
}

}  // namespace

std::vector<std::u16string> SplitUids(std::u16string_view hex) {
  std::vector<std::u16string> uids;
  // Example: 70 hex digits give two UIDs and the last 6 digits are dropped; an empty text gives an
  // empty list.
  for (size_t at = 0; at + 32 <= hex.size(); at += 32) uids.push_back(text::Lower(hex.substr(at, 32)));
  return uids;
}

std::optional<std::vector<uint8_t>> UidBytes(std::u16string_view uid) {
  if (uid.size() != 32) return std::nullopt;
  return BytesOfHex(uid);
}

std::u16string NewUid() {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::random_device random;
  std::u16string uid;
  for (int i = 0; i < 32; ++i) {
    unsigned nibble = random() & 15;
    // Digit 12 is the version nibble, and digit 16 is the variant nibble, which becomes 8, 9, A or
    // B.
    if (i == 12) nibble = 4;                 // a version 4 GUID ...
    if (i == 16) nibble = 8 | (nibble & 3);  // ... of the standard variant
    uid.push_back(kDigits[nibble]);
  }
  return uid;
}

std::vector<std::u16string> UidLists::UidList(std::u16string_view profileKey, std::u16string_view tag) {
  return SplitUids(reg_.ReadBinaryHex(foundation::kRootCurrentUser, GlobalSection(profileKey), tag));
}

bool UidLists::WriteList(std::u16string_view profileKey, std::u16string_view tag,
                         const std::vector<std::u16string>& uids) {
  std::vector<uint8_t> bytes;
  for (const auto& uid : uids) {
    auto piece = UidBytes(uid);
    // Entries that are not 32 hex digits are left out of the written value.
    if (piece) bytes.insert(bytes.end(), piece->begin(), piece->end());
  }
  return reg_.WriteBinary(foundation::kRootCurrentUser, GlobalSection(profileKey), tag, bytes);
}

bool UidLists::AppendUid(std::u16string_view profileKey, std::u16string_view tag, std::u16string_view uid,
                         bool always) {
  // A malformed UID is refused before the list is read, so nothing is written.
  if (!UidBytes(uid)) return false;
  auto uids = UidList(profileKey, tag);
  if (!always) {
    for (const auto& listed : uids) {
      // Already listed: success without writing.
      if (text::EqualsNoCase(listed, uid)) return true;
    }
  }
  uids.emplace_back(uid);
  return WriteList(profileKey, tag, uids);
}

bool UidLists::RemoveUid(std::u16string_view profileKey, std::u16string_view tag, std::u16string_view uid) {
  auto uids = UidList(profileKey, tag);
  // Every copy is removed, compared without regard to case; a UID that is not listed still causes
  // the unchanged list to be written.
  std::erase_if(uids, [&](const std::u16string& listed) { return text::EqualsNoCase(listed, uid); });
  return WriteList(profileKey, tag, uids);
}

void UidLists::DeleteUidList(std::u16string_view profileKey, std::u16string_view tag) {
  for (const auto& uid : UidList(profileKey, tag)) {
    // Sections are deleted while the list still exists, since the list is what names them.
    reg_.DeleteKeyTree(foundation::kRootCurrentUser, KeyPath(profileKey, uid));
  }
  reg_.DeleteValue(foundation::kRootCurrentUser, GlobalSection(profileKey), tag);
}

}  // namespace zn::outlook
