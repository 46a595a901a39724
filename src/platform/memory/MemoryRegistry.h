#pragma once
// A registry held in memory, for native tests and fuzzing. Key and value names compare without
// case; subkeys enumerate in case-insensitive order and values in the order they were created,
// as on Windows. The access mask of the last open is kept so that tests can check view flags.
// Other machines' registries, for the remote form, are further MemoryRegistry objects by name.

#include <map>
#include <memory>

#include "platform/Registry.h"

namespace zn::platform {

class MemoryRegistry : public Registry {
 public:
  MemoryRegistry();
  ~MemoryRegistry() override;

  std::unique_ptr<RegistryKey> OpenKey(RegRoot root, std::u16string_view path, uint32_t access) override;
  std::unique_ptr<RegistryKey> CreateKey(RegRoot root, std::u16string_view path, uint32_t access) override;
  bool DeleteKey(RegRoot root, std::u16string_view path, uint32_t access) override;
  // Known machines connect (their registry is returned by Machine); others fail with error 53.
  std::unique_ptr<Registry> ConnectRemote(std::u16string_view machine, RegRoot root, uint32_t& error) override;

  uint32_t LastAccess() const { return lastAccess_; }
  // Makes a key fail to open, as a key without read rights would.
  void Deny(RegRoot root, std::u16string_view path);
  // The registry of another machine, created on first use.
  MemoryRegistry& Machine(std::u16string_view name);

  struct Node;

 private:
  Node* Find(RegRoot root, std::u16string_view path, bool create);

  std::map<RegRoot, std::unique_ptr<Node>> roots_;
  std::map<std::u16string, std::unique_ptr<MemoryRegistry>> machines_;  // by upper-cased name
  uint32_t lastAccess_ = 0;
};

}  // namespace zn::platform
