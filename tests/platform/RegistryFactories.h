#pragma once
// The registry adapters a contract test runs against: the in-memory one everywhere, the real
// Windows registry (inside a sandbox) in the Windows build.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Registry.h"
#include "platform/memory/MemoryRegistry.h"
#ifdef _WIN32
#include "platform/win32/Win32Registry.h"
#include "support/RegistrySandbox.h"
#endif

namespace zn::test {

struct RegistryUnderTest {
  std::unique_ptr<platform::Registry> registry;
#ifdef _WIN32
  std::unique_ptr<RegistrySandbox> sandbox;
#endif
};

struct RegistryFactory {
  std::string name;
  std::function<RegistryUnderTest()> make;
};

inline std::vector<RegistryFactory> RegistryFactories() {
  std::vector<RegistryFactory> factories{
      {"Memory", [] {
         RegistryUnderTest r;
         r.registry = std::make_unique<platform::MemoryRegistry>();
         return r;
       }}};
#ifdef _WIN32
  factories.push_back({"Win32", [] {
                         RegistryUnderTest r;
                         r.sandbox = std::make_unique<RegistrySandbox>();
                         r.registry = std::make_unique<platform::Win32Registry>();
                         return r;
                       }});
#endif
  return factories;
}

inline std::string FactoryName(const testing::TestParamInfo<RegistryFactory>& info) { return info.param.name; }

}  // namespace zn::test
