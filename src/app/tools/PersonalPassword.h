#pragma once
// The user's personal password that guards the password column of the accounts dialog. It is
// kept in the vendor key (never in a ".prefs" file) as a salted PBKDF2-HMAC-SHA256 hash with its
// parameters beside it: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>". A value of the older
// form (EncryptText of the password) is still accepted and then rewritten in the new form. An
// empty value means no personal password.

#include <string>
#include <string_view>

#include "foundation/SettingsStore.h"
#include "platform/Platform.h"

namespace zn::app::tools {

class PersonalPassword {
 public:
  explicit PersonalPassword(platform::Platform& platform);

  // SaveAccPwd: the question about a personal password has been asked.
  bool Asked();
  void MarkAsked();
  // AccPwd is not empty.
  bool IsSet();
  // Stores the password's hash; an empty password stores an empty value. False when the random
  // source or the derivation failed (nothing is stored then).
  bool Store(std::u16string_view password);
  bool Matches(std::u16string_view entered);

  static constexpr uint32_t kIterations = 600000;

 private:
  std::u16string Stored();

  platform::Platform& platform_;
  foundation::SettingsStore settings_;
};

}  // namespace zn::app::tools
