#pragma once
// What the account line of a restore shows, whichever way the accounts come.

#include <string_view>

namespace zn::restore {

// The status key of the account line.
inline constexpr std::u16string_view kAccountsPicture = u"Pop3";
inline constexpr std::u16string_view kMailAccountsTitle =
    u"Spielt Registry-Information der E-Mail-Konten ein.";
inline constexpr std::u16string_view kNoAccountsBranch =
    u"Der Registryzweig für die E-Mail-Konten konnte auf diesem System nicht ermittelt werden. Die "
    u"Einstellungen für die Mail-Konten können somit nicht eingespielt werden.";

}  // namespace zn::restore
