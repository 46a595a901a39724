#pragma once
// The archive password in a task file (value "Passwort" of section "Setup").
//
// Written form: the password protected with DPAPI for the current user, as "dpapi:" followed by
// the Base64 text of the protected blob of its UTF-16LE bytes; an empty password is written as an
// empty value. A task file copied to another computer or account does not give the password away.
//
// Older form, still read: the password's bytes in the ANSI code page, encrypted with Twofish in
// 8-bit CFB mode under the SHA-1 digest of a key string (setting TaskCipherKey, default
// kDefaultTaskCipherKey), the initialisation vector being sixteen 0xFF bytes encrypted once with
// the same key; the cipher text in Base64. The ":" keeps the two forms apart, as it is not in the
// Base64 alphabet.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/SettingsStore.h"
#include "platform/Platform.h"

namespace zn::automation {

// The value of the setting TaskCipherKey when it is not set.
inline constexpr char16_t kDefaultTaskCipherKey[] = u"Qm7TsLw2PxKe9VbNc4Rz";
inline constexpr char16_t kProtectedPasswordPrefix[] = u"dpapi:";

// The key string of the older form: the setting TaskCipherKey, else the default.
std::u16string TaskCipherKey(foundation::SettingsStore& settings);

// The older form in both directions; the key string as 8-bit text. Decrypting gives nullopt for a
// value that is not valid Base64.
std::u16string EncryptTaskPassword(std::string_view plain, std::string_view keyString);
std::optional<std::string> DecryptTaskPassword(std::u16string_view stored, std::string_view keyString);

enum class PasswordForm {
  Empty,       // no password stored
  Protected,   // the DPAPI form, read back
  Twofish,     // the older form, read back
  Unreadable,  // a value that gives no password: not Base64, or protected for another user
};

struct StoredPassword {
  std::u16string password;  // empty unless read back
  PasswordForm form = PasswordForm::Empty;
};

// The value to write for a password; nullopt when DPAPI refuses to protect it.
std::optional<std::u16string> ProtectTaskPassword(platform::Dpapi& dpapi, std::u16string_view password);
// Reads either form.
StoredPassword ReadTaskPassword(platform::Platform& platform, std::u16string_view value);

}  // namespace zn::automation
