#pragma once
// The stored form of the proxy's server, user and password: protected with the user's data
// protection, as "DPAPI:" followed by the hex of the protected blob. The older form,
// Radix64Encode(EncryptText(value)), is still read; its alphabet has no ":", so the two never meet.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Dpapi.h"

namespace zn::app::update {

// Nothing when the system refuses to protect the value; then it is not stored at all.
std::optional<std::u16string> ProtectSecret(platform::Dpapi& dpapi, std::u16string_view value);

// cipherKey: the key of the older form. A protected value that no longer opens (another user or
// computer) comes out empty.
std::u16string RevealSecret(platform::Dpapi& dpapi, std::u16string_view stored,
                            std::u16string_view cipherKey);

}  // namespace zn::app::update
