#pragma once
// Reads the mail accounts of a profile's account manager: one TAccount per protocol (incoming
// POP3 or IMAP, outgoing SMTP, Exchange, Hotmail, Exchange ActiveSync), passwords masked. Only the
// accounts dialog, which guards them with the user's personal password, reads them in plain text.

#include <string>
#include <string_view>
#include <vector>

#include "outlook/Account.h"
#include "platform/Platform.h"

namespace zn::outlook {

// The server of Hotmail accounts reached over Exchange ActiveSync ("MSN_CON" service).
inline constexpr char16_t kHotmailActiveSyncHost[] = u"m.hotmail.com";

// A binary value decoded as UTF-16LE text, any other value read as a string.
std::u16string ReadTextValue(const platform::RegistryKey& key, std::u16string_view name);

class AccountReader {
 public:
  AccountReader(platform::Platform& platform, std::u16string version)
      : platform_(platform), version_(std::move(version)) {}

  // Appends the records of every account below the key (Profiles::AccountManagerKey). Outlook
  // 2000 keeps its accounts in the subkey "Accounts" and without readable passwords.
  void ReadAccounts(std::u16string_view accountManagerKey, std::vector<TAccount>& list);
  // The same with the passwords decrypted instead of masked.
  void ReadAccountsWithPasswords(std::u16string_view accountManagerKey, std::vector<TAccount>& list);

 private:
  void ReadAccount(std::u16string_view managerKey, const platform::RegistryKey& account,
                   std::vector<TAccount>& list);
  void ReadServiceAccount(std::u16string_view managerKey, const platform::RegistryKey& account,
                          TAccount record, std::vector<TAccount>& list);
  // Masked, or plain while ReadAccountsWithPasswords runs.
  std::u16string PasswordOf(std::u16string_view hex, bool skipMarker);

  platform::Platform& platform_;
  std::u16string version_;
  bool readPasswords_ = true;
  bool plainPasswords_ = false;
};

}  // namespace zn::outlook
