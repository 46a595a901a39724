#pragma once
// A FakePlatform whose registry is the one under test: the in-memory registry everywhere, the real
// one (in a sandbox) in the Windows build.

#include "platform/RegistryFactories.h"
#include "support/FakePlatform.h"

namespace zn::test {

struct RegistryPlatform {
  explicit RegistryPlatform(const RegistryFactory& factory) : under(factory.make()) {}
  RegistryUnderTest under;
  FakePlatform fake;
  platform::Platform platform = platform::Overridden(fake.platform, {.registry = &*under.registry});
};

}  // namespace zn::test
