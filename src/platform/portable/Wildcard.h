#pragma once
// File-name masks as Windows reads them: "*" any run of characters, "?" one character, letter
// case ignored, and a mask ending in ".*" also matches names without an extension ("*.*" = all).

#include <string_view>

namespace zn::platform {

// With crossFolders false, "*" and "?" never match a backslash or slash.
bool WildcardMatch(std::u16string_view name, std::u16string_view mask, bool crossFolders = false);

}  // namespace zn::platform
