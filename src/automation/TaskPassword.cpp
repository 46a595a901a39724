/*
 * Turns the archive password of a task file into its stored text and back. ProtectTaskPassword
 * protects the UTF-16LE bytes with DPAPI and puts the prefix before their Base64 text.
 * ReadTaskPassword tells the two forms apart by that prefix; without it, the value is read as the
 * Twofish CFB-8 form under the configured key string. Every read failure gives an empty password
 * marked Unreadable instead of an error.
 */
#include "automation/TaskPassword.h"

#include "automation/Base64.h"
#include "automation/Sha1.h"
#include "automation/Twofish.h"
#include "foundation/SettingKeys.h"
#include "text/Case.h"

namespace zn::automation {

namespace {

// CFB with 8-bit feedback: every byte is XORed with the first byte of the encrypted register, and
// the cipher byte is shifted into the register.
std::string Cfb8(std::string_view input, std::string_view keyString, bool encrypt) {
  // The 20-byte SHA-1 digest is the Twofish key, so a key string of any length works.
  auto digest = Sha1(keyString);
  Twofish cipher(digest);
  Twofish::Block reg;
  reg.fill(0xFF);
  // Encrypting the all-0xFF block once gives the register its start value, and encrypting and
  // decrypting must both start from it.
  reg = cipher.Encrypt(reg);
  std::string out;
  for (char c : input) {
    uint8_t in = uint8_t(c);
    uint8_t result = in ^ cipher.Encrypt(reg)[0];
    // The register always takes the cipher byte: the output when encrypting and the input when
    // decrypting, which lets one routine undo itself.
    uint8_t feedback = encrypt ? result : in;
    std::copy(reg.begin() + 1, reg.end(), reg.begin());
    reg[15] = feedback;
    out.push_back(char(result));
  }
  return out;
}

std::string Utf16Bytes(std::u16string_view text) {
  std::string bytes;
  for (char16_t c : text) {
    // Low byte first: "ab" becomes 61 00 62 00.
    bytes.push_back(char(c & 0xFF));
    bytes.push_back(char(c >> 8));
  }
  return bytes;
}

std::optional<std::u16string> FromUtf16Bytes(const std::vector<uint8_t>& bytes) {
  // An odd byte count cannot be UTF-16 text, so ReadProtected reports it as Unreadable.
  if (bytes.size() % 2) return std::nullopt;
  std::u16string text;
  for (size_t i = 0; i < bytes.size(); i += 2) text.push_back(char16_t(bytes[i] | bytes[i + 1] << 8));
  return text;
}

StoredPassword Unreadable() {
  return {u"", PasswordForm::Unreadable};
}

StoredPassword ReadProtected(platform::Dpapi& dpapi, std::u16string_view base64) {
  auto blob = Base64Decode(base64);
  if (!blob) return Unreadable();
  auto plain = dpapi.Unprotect(std::vector<uint8_t>(blob->begin(), blob->end()));
  if (!plain.ok) return Unreadable();
  auto password = FromUtf16Bytes(plain.data);
  if (!password) return Unreadable();
  return {*password, PasswordForm::Protected};
}

}  // namespace

std::u16string TaskCipherKey(foundation::SettingsStore& settings) {
  std::u16string key = settings.ReadSettingString(foundation::keys::kTaskCipherKey);
  return key.empty() ? std::u16string(kDefaultTaskCipherKey) : key;
}

std::u16string EncryptTaskPassword(std::string_view plain, std::string_view keyString) {
  return Base64Encode(Cfb8(plain, keyString, true));
}

std::optional<std::string> DecryptTaskPassword(std::u16string_view stored, std::string_view keyString) {
  auto cipherText = Base64Decode(stored);
  if (!cipherText) return std::nullopt;
  return Cfb8(*cipherText, keyString, false);
}

std::optional<std::u16string> ProtectTaskPassword(platform::Dpapi& dpapi, std::u16string_view password) {
  // An empty password is written as an empty value, without calling DPAPI.
  if (password.empty()) return u"";
  std::string bytes = Utf16Bytes(password);
  auto result = dpapi.Protect(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  if (!result.ok) return std::nullopt;
  return kProtectedPasswordPrefix + Base64Encode(std::string(result.blob.begin(), result.blob.end()));
}

StoredPassword ReadTaskPassword(platform::Platform& platform, std::u16string_view value) {
  if (value.empty()) return {};
  std::u16string_view prefix = kProtectedPasswordPrefix;
  // The prefix is matched without regard to case, and its length is cut off before Base64
  // decoding.
  if (text::StartsWithNoCase(value, prefix))
    return ReadProtected(platform.dpapi, value.substr(prefix.size()));
  foundation::SettingsStore settings(platform);
  std::string key = platform.codePage.Encode(TaskCipherKey(settings));
  // CFB decryption cannot fail by itself, so a wrong key string still gives some text marked
  // Twofish; only invalid Base64 gives Unreadable.
  auto plain = DecryptTaskPassword(value, key);
  if (!plain) return Unreadable();
  return {platform.codePage.Decode(*plain), PasswordForm::Twofish};
}

}  // namespace zn::automation
