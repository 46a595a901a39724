#pragma once
// Real-looking mail profiles built from code: store, service, transport and account sections
// with the value names and byte layouts Outlook writes.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/Registry.h"

namespace zn::test {

using Bytes = std::vector<uint8_t>;
using Values = std::vector<std::pair<std::u16string, platform::RegValue>>;

// UTF-16LE text with its NUL, as a binary string property.
platform::RegValue BinText(std::u16string_view text);
platform::RegValue BinHex(std::u16string_view hex);
Bytes HexToBytes(std::u16string_view hex);
Bytes Utf16Bytes(std::u16string_view text, bool withNul);

class ProfileFixture {
 public:
  ProfileFixture(platform::Registry& registry, std::u16string profileKey);
  const std::u16string& key() const { return key_; }

  void Write(std::u16string_view section, const Values& values);
  // The global section's UID list of that tag.
  void List(std::u16string_view tag, const std::vector<std::u16string_view>& uids);
  // A PST store section and its service section (not listed yet).
  void PstStore(std::u16string_view storeUid, std::u16string_view serviceUid, std::u16string_view path,
                std::u16string_view name, bool isDefault);
  // A transport section whose OST path lives in another section.
  void OstTransport(std::u16string_view transportUid, std::u16string_view ostSection,
                    std::u16string_view path);
  void AutoArchive(std::u16string_view path);
  // An account below the account manager, named "%.08x" of the number.
  void Account(uint32_t number, const Values& values);
  void AccountList(std::u16string_view listValue, std::initializer_list<uint32_t> numbers);

 private:
  platform::Registry& registry_;
  std::u16string key_;
};

}  // namespace zn::test
