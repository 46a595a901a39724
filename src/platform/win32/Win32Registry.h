#pragma once
// The Windows registry (advapi32).

#include "platform/Registry.h"

namespace zn::platform {

class Win32Registry : public Registry {
 public:
  std::unique_ptr<RegistryKey> OpenKey(RegRoot root, std::u16string_view path, uint32_t access) override;
  std::unique_ptr<RegistryKey> CreateKey(RegRoot root, std::u16string_view path, uint32_t access) override;
  bool DeleteKey(RegRoot root, std::u16string_view path, uint32_t access) override;
};

}  // namespace zn::platform
