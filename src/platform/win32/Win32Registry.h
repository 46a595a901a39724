/*
 * Declares a registry with two modes. A default-constructed instance uses the local predefined
 * roots. One built privately by ConnectRemote owns a connected remote root and closes it on
 * destruction, which is why copying is disabled.
 */
#pragma once
// The Windows registry (advapi32).

#include "platform/Registry.h"

namespace zn::platform {

class Win32Registry : public Registry {
 public:
  Win32Registry() = default;
  ~Win32Registry() override;
  Win32Registry(const Win32Registry&) = delete;
  Win32Registry& operator=(const Win32Registry&) = delete;

  std::unique_ptr<RegistryKey> OpenKey(RegRoot root, std::u16string_view path, uint32_t access) override;
  std::unique_ptr<RegistryKey> CreateKey(RegRoot root, std::u16string_view path, uint32_t access) override;
  bool DeleteKey(RegRoot root, std::u16string_view path, uint32_t access) override;
  std::unique_ptr<Registry> ConnectRemote(std::u16string_view machine, RegRoot root, uint32_t& error) override;

 private:
  // A remote root connected with RegConnectRegistryW (an HKEY).
  Win32Registry(RegRoot root, void* connected) : remoteRoot_(root), remoteKey_(connected) {}
  void* Base(RegRoot root) const;

  RegRoot remoteRoot_ = RegRoot::CurrentUser;
  // Null in local mode; otherwise the connected HKEY that Base returns for remoteRoot_.
  void* remoteKey_ = nullptr;
};

}  // namespace zn::platform
