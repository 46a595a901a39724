#pragma once
// Registry places as install scripts and the uninstall information write them:
// ROOT\key path for a key, ROOT\key path,value name for one value.

#include <optional>
#include <string>
#include <string_view>

namespace zn::setup {

struct RegistryPlace {
  int root = 0;  // a foundation::RootCode
  std::u16string key;
  std::optional<std::u16string> value;  // set when the notation names a value
};

// The root of "HKCR\...", "HKCU\...", "HKLM\..." (first four characters) or "HKU\..." (first three);
// 0 for any other beginning, which makes the entry void.
int RootOfNotation(std::u16string_view notation);
// The key path: the text after the first backslash.
std::u16string KeyPathOfNotation(std::u16string_view notation);
// Key and value of an uninstall line; nullopt for a void root.
std::optional<RegistryPlace> ParseRegistryPlace(std::u16string_view notation);
// How many non-empty names the key path has ("Software\X" has two).
size_t KeyLevels(std::u16string_view keyPath);
// The key path with its names joined by single backslashes ("\Software\\X\" gives "Software\X").
std::u16string NormalizedKey(std::u16string_view keyPath);

}  // namespace zn::setup
