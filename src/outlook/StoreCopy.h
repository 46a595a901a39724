#pragma once
// Copies the sections that make up data files (and the address-book providers) from one profile
// tree to another, for example from the backed-up profile into the live one.

#include <string_view>

#include "platform/Platform.h"

namespace zn::outlook {

// Copies the key source\name with its values and subkeys into destination\name (values of the
// same name are replaced). False when the source key or the destination key is missing, or when
// name is empty or more than one key name.
bool CopySection(platform::Registry& registry, std::u16string_view source, std::u16string_view destination,
                 std::u16string_view name);
// CopySection, unless destination has a section of that name already: what is there stays as it
// is. True when the section was copied.
bool CopyMissingSection(platform::Registry& registry, std::u16string_view source,
                        std::u16string_view destination, std::u16string_view name);

class StoreCopy {
 public:
  explicit StoreCopy(platform::Platform& platform) : platform_(platform) {}

  // Copies the store and service sections of the data file oldPath (every data file when oldPath
  // is empty) and lists them in destination; when nothing is found among the stores, the transport
  // sections whose OST is oldPath. With oldPath set, the path is rewritten to newPath in
  // destination. replaceLists first empties destination's store, service and transport lists.
  void CopyStoresToProfile(std::u16string_view source, std::u16string_view destination,
                           std::u16string_view oldPath, bool replaceLists, std::u16string_view newPath);
  // Replaces destination's address-book providers by those of source and lists serviceUid as a
  // service of destination.
  void CopyAddressBookProviders(std::u16string_view source, std::u16string_view destination,
                                std::u16string_view serviceUid);

 private:
  platform::Platform& platform_;
};

}  // namespace zn::outlook
