#pragma once
// The character cipher for the few secrets kept in the settings store (proxy values) and the
// radix-64 codec that makes them printable. It keeps casual readers of the registry from seeing
// the text; it is not cryptographic protection.
//
// Stored forms: proxy values had the form Radix64Encode(EncryptText(value)); they are now protected
// for the user (app/update/StoredSecret.h), the old form still read. AccPwd had the form
// EncryptText(value); it is now a hash (app/tools/PersonalPassword.h), the old form read once.

#include <string>
#include <string_view>

#include "foundation/SettingsStore.h"

namespace zn::foundation {

// The value of the setting CipherKey when it is not set.
inline constexpr char16_t kDefaultCipherKey[] = u"Hq3LmZt7Wc2RvKj9Fd";

// The cipher key: the setting CipherKey of the vendor key, else the default.
std::u16string CipherKey(SettingsStore& settings);

// Character i becomes (key character j + character i + key length div 2) mod 65536, with j
// running along the key and starting over at its end.
std::u16string EncryptText(std::u16string_view plain, std::u16string_view key);
std::u16string DecryptText(std::u16string_view cipher, std::u16string_view key);

// Six bits per output character, no padding. A text with a character above U+00FF is written as
// "!" followed by the 16-bit code units (high byte first) in the same alphabet, so that it comes
// back intact; texts within U+0000..U+00FF keep the plain 8-bit form.
std::u16string Radix64Encode(std::u16string_view text);
// Stops quietly at the first character outside the alphabet.
std::u16string Radix64Decode(std::u16string_view text);

}  // namespace zn::foundation
