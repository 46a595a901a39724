#pragma once
// A fresh key below Software\ZentrovaTests of HKEY_CURRENT_USER (or HKEY_LOCAL_MACHINE) in the real
// registry, for tests in which other programs (regedit, reg, zentrova-cli) or Wine itself must see
// the keys: the registry sandbox only redirects this process's own calls. Deleted with
// everything below it at the end.

#include <string>
#include <string_view>

#include "platform/Registry.h"

namespace zn::test {

class RealTestKey {
 public:
  explicit RealTestKey(std::u16string_view purpose, platform::RegRoot root = platform::RegRoot::CurrentUser);
  ~RealTestKey();
  RealTestKey(const RealTestKey&) = delete;
  RealTestKey& operator=(const RealTestKey&) = delete;

  // Below the root, without a leading backslash.
  const std::u16string& path() const { return path_; }
  std::u16string operator/(std::u16string_view child) const { return path_ + u"\\" + std::u16string(child); }

 private:
  platform::RegRoot root_;
  std::u16string path_;
};

}  // namespace zn::test
