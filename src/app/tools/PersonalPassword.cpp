#include "app/tools/PersonalPassword.h"

#include <optional>
#include <vector>

#include "foundation/HexText.h"
#include "foundation/PasswordCipher.h"
#include "foundation/Paths.h"
#include "foundation/SecretWipe.h"
#include "foundation/SettingKeys.h"
#include "outlook/HexBytes.h"
#include "text/Numbers.h"
#include "text/Utf.h"

namespace zn::app::tools {
namespace {

namespace keys = foundation::keys;

constexpr char16_t kScheme[] = u"pbkdf2-sha256";
constexpr size_t kSaltSize = 16, kHashSize = 32;

struct HashedForm {
  uint32_t iterations = 0;
  std::vector<uint8_t> salt, hash;
};

std::u16string Hex(const std::vector<uint8_t>& bytes) {
  return foundation::HexOfBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<HashedForm> ParseHashedForm(std::u16string_view stored) {
  const std::vector<std::u16string> parts = foundation::SplitText(stored, u"$");
  if (parts.size() != 4 || parts[0] != kScheme) return std::nullopt;
  auto iterations = text::ParseInt(parts[1]);
  auto salt = outlook::BytesOfHex(parts[2]);
  auto hash = outlook::BytesOfHex(parts[3]);
  if (!iterations || *iterations <= 0 || !salt || salt->empty() || !hash || hash->empty())
    return std::nullopt;
  return HashedForm{static_cast<uint32_t>(*iterations), *salt, *hash};
}

std::vector<uint8_t> Derive(platform::Crypto& crypto, std::u16string_view password, const HashedForm& form,
                            size_t length) {
  std::string utf8 = text::ToUtf8(password);
  std::vector<uint8_t> hash =
      crypto.Pbkdf2HmacSha256(utf8, form.salt.data(), form.salt.size(), form.iterations, length);
  foundation::Wipe(utf8);
  return hash;
}

// Compares every byte, so that the time taken tells nothing about where they differ.
bool SameBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  if (a.size() != b.size()) return false;
  uint8_t difference = 0;
  for (size_t i = 0; i < a.size(); ++i) difference |= a[i] ^ b[i];
  return difference == 0;
}

}  // namespace

PersonalPassword::PersonalPassword(platform::Platform& platform) : platform_(platform), settings_(platform) {}

bool PersonalPassword::Asked() {
  return settings_.ReadSettingBool(keys::kSaveAccPwd);
}

void PersonalPassword::MarkAsked() {
  settings_.WriteSettingBool(keys::kSaveAccPwd, true);
}

bool PersonalPassword::IsSet() {
  return !Stored().empty();
}

std::u16string PersonalPassword::Stored() {
  return settings_.ReadSettingString(keys::kAccPwd);
}

bool PersonalPassword::Store(std::u16string_view password) {
  if (password.empty()) return settings_.WriteSettingString(keys::kAccPwd, u"");
  HashedForm form{kIterations, std::vector<uint8_t>(kSaltSize), {}};
  if (!platform_.crypto.Random(form.salt.data(), form.salt.size())) return false;
  form.hash = Derive(platform_.crypto, password, form, kHashSize);
  if (form.hash.size() != kHashSize) return false;
  const std::u16string value = std::u16string(kScheme) + u"$" + text::IntText(form.iterations) + u"$" +
                               Hex(form.salt) + u"$" + Hex(form.hash);
  return settings_.WriteSettingString(keys::kAccPwd, value);
}

bool PersonalPassword::Matches(std::u16string_view entered) {
  const std::u16string stored = Stored();
  if (auto form = ParseHashedForm(stored)) {
    const std::vector<uint8_t> hash = Derive(platform_.crypto, entered, *form, form->hash.size());
    return !hash.empty() && SameBytes(hash, form->hash);
  }
  // The older form: the password through the settings' text cipher.
  std::u16string enciphered = foundation::EncryptText(entered, foundation::CipherKey(settings_));
  const bool matches = !stored.empty() && enciphered == stored;
  foundation::Wipe(enciphered);
  if (matches) Store(entered);
  return matches;
}

}  // namespace zn::app::tools
