/*
 * Converts a proxy secret to and from its stored text. Protecting turns the value's UTF-16LE bytes
 * into a protected blob, stored as hex after the prefix. Revealing picks the newer or the older
 * form by that prefix.
 */
#include "app/update/StoredSecret.h"

#include "foundation/HexText.h"
#include "foundation/PasswordCipher.h"
#include "foundation/SecretWipe.h"
#include "outlook/HexBytes.h"
#include "text/Utf.h"

namespace zn::app::update {
namespace {

constexpr std::u16string_view kProtectedPrefix = u"DPAPI:";

}  // namespace

std::optional<std::u16string> ProtectSecret(platform::Dpapi& dpapi, std::u16string_view value) {
  std::string bytes = text::Utf16LeBytes(value);
  std::vector<uint8_t> plain(bytes.begin(), bytes.end());
  platform::ProtectResult result = dpapi.Protect(plain);
  // Both plaintext copies are wiped before either outcome returns.
  foundation::Wipe(bytes);
  foundation::Wipe(plain);
  if (!result.ok) return std::nullopt;
  return std::u16string(kProtectedPrefix) +
         foundation::HexOfBytes(
             std::string_view(reinterpret_cast<const char*>(result.blob.data()), result.blob.size()));
}

std::u16string RevealSecret(platform::Dpapi& dpapi, std::u16string_view stored,
                            std::u16string_view cipherKey) {
  if (!stored.starts_with(kProtectedPrefix))
    return foundation::DecryptText(foundation::Radix64Decode(stored), cipherKey);
  const std::optional<std::vector<uint8_t>> blob =
      outlook::BytesOfHex(stored.substr(kProtectedPrefix.size()));
  // Hex that does not parse, or a blob that will not unprotect, yields an empty text.
  if (!blob) return {};
  platform::UnprotectResult plain = dpapi.Unprotect(*blob);
  if (!plain.ok) return {};
  std::u16string revealed = text::FromUtf16Le(
      std::string_view(reinterpret_cast<const char*>(plain.data.data()), plain.data.size()));
  // The byte copy is wiped; the returned text still holds the secret.
  foundation::Wipe(plain.data);
  return revealed;
}

}  // namespace zn::app::update
