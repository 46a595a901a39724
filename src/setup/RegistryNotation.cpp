/*
 * Splits registry notations into a root code, a key path and an optional value name. It also
 * counts and normalizes key paths for the removal checks.
 */
#include "setup/RegistryNotation.h"

#include "foundation/Paths.h"
#include "foundation/RegistryHelpers.h"

namespace zn::setup {

int RootOfNotation(std::u16string_view notation) {
  auto first4 = notation.substr(0, 4);
  // The comparisons are case-sensitive, so "hklm\Software" gets root 0.
  if (first4 == u"HKCR") return foundation::kRootClassesRoot;
  if (first4 == u"HKCU") return foundation::kRootCurrentUser;
  if (first4 == u"HKLM") return foundation::kRootLocalMachine;
  if (notation.substr(0, 3) == u"HKU") return foundation::kRootUsers;
  return 0;
}

std::u16string KeyPathOfNotation(std::u16string_view notation) {
  auto slash = notation.find(u'\\');
  // A notation without a backslash, such as "HKLM", has an empty key path.
  return slash == std::u16string_view::npos ? std::u16string() : std::u16string(notation.substr(slash + 1));
}

std::optional<RegistryPlace> ParseRegistryPlace(std::u16string_view notation) {
  int root = RootOfNotation(notation);
  if (root == 0) return std::nullopt;
  std::u16string path = KeyPathOfNotation(notation);
  // The first comma ends the key: "HKCU\Software\X,Path" gives key "Software\X" and value "Path".
  // A trailing comma gives a value name that is set but empty.
  auto comma = path.find(u',');
  if (comma == std::u16string::npos) return RegistryPlace{root, path, std::nullopt};
  return RegistryPlace{root, path.substr(0, comma), path.substr(comma + 1)};
}

size_t KeyLevels(std::u16string_view keyPath) {
  size_t levels = 0;
  // Empty names from doubled, leading or trailing backslashes are not counted.
  for (const auto& name : foundation::SplitText(keyPath, u"\\"))
    if (!name.empty()) ++levels;
  return levels;
}

std::u16string NormalizedKey(std::u16string_view keyPath) {
  std::u16string key;
  for (const auto& name : foundation::SplitText(keyPath, u"\\")) {
    if (name.empty()) continue;
    if (!key.empty()) key += u'\\';
    key += name;
  }
  return key;
}

}  // namespace zn::setup
