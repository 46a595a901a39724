#pragma once
// Profile key names as the user reads them and as parts of file names.

#include <string>
#include <string_view>

namespace zn::outlook {

// Decodes the escape form of key names: "[" followed by two characters from "p" to DEL stands for
// the character whose low and high nibble they give (low first); other "[" stay.
std::u16string ProfileDisplayName(std::u16string_view name);
// ProfileDisplayName with tab, " * / : < > ? \ | turned into "_", trailing dots removed, trimmed and
// cut to 185 characters.
std::u16string ProfileFileName(std::u16string_view name);

}  // namespace zn::outlook
