#pragma once
// Creates a complete data-file store in a profile - a PST, or an Internet-folder OST - with its
// store section, service section and, when asked, its account, exactly as Outlook writes them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace zn::outlook {

// The entry IDs Outlook keeps of a PST and of an Internet-folder OST store.
std::vector<uint8_t> PstEntryId(std::u16string_view path);
std::vector<uint8_t> OstEntryId(std::u16string_view path);

class StoreCreation {
 public:
  explicit StoreCreation(platform::Platform& platform) : platform_(platform) {}

  // profileKey is the whole key of the profile. Returns the new store UID (32 upper-case hex
  // digits). The account is added only when asked and the path ends in ".pst" (any case).
  std::u16string CreatePstService(std::u16string_view profileKey, std::u16string_view displayName,
                                  std::u16string_view path, bool addAccount);
  // The same for an Internet-folder OST; the account only for a path ending in ".ost".
  std::u16string CreateOstService(std::u16string_view profileKey, std::u16string_view displayName,
                                  std::u16string_view path, bool addAccount);
  // Appends the account number to the account manager's list of data-file accounts.
  bool AppendAccountNumber(std::u16string_view profileKey, uint32_t number);

 private:
  struct Kind;
  std::u16string Create(const Kind& kind, std::u16string_view profileKey, std::u16string_view displayName,
                        std::u16string_view path, bool addAccount);
  void AddAccount(const Kind& kind, std::u16string_view profileKey, std::u16string_view displayName,
                  const std::vector<uint8_t>& serviceUid);

  platform::Platform& platform_;
};

}  // namespace zn::outlook
