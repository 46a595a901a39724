#pragma once
// The provider lists of a profile's global section: REG_BINARY values made of 16-byte UIDs, which
// the program handles as 32 hex digits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/RegistryHelpers.h"

namespace zn::outlook {

// The 32-digit pieces of a hex text in lower case; a shorter rest is dropped.
std::vector<std::u16string> SplitUids(std::u16string_view hex);
// The 16 bytes of a UID; nullopt unless it is exactly 32 hex digits.
std::optional<std::vector<uint8_t>> UidBytes(std::u16string_view uid);
// A new random UID as 32 upper-case hex digits.
std::u16string NewUid();

class UidLists {
 public:
  explicit UidLists(foundation::RegistryHelpers& reg) : reg_(reg) {}

  std::vector<std::u16string> UidList(std::u16string_view profileKey, std::u16string_view tag);
  // Appends the UID unless the list holds it already (any letter case) and always is not set.
  bool AppendUid(std::u16string_view profileKey, std::u16string_view tag, std::u16string_view uid,
                 bool always);
  // Writes the list back without every copy of the UID.
  bool RemoveUid(std::u16string_view profileKey, std::u16string_view tag, std::u16string_view uid);
  // Deletes the section of every listed UID, then the list.
  void DeleteUidList(std::u16string_view profileKey, std::u16string_view tag);

 private:
  bool WriteList(std::u16string_view profileKey, std::u16string_view tag,
                 const std::vector<std::u16string>& uids);

  foundation::RegistryHelpers& reg_;
};

}  // namespace zn::outlook
