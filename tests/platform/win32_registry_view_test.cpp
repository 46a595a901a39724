// The 32-bit and 64-bit registry views of HKEY_LOCAL_MACHINE\Software, which the value readers of a
// 32-bit program on 64-bit Windows choose explicitly. Runs on the real registry (the redirection
// does not apply inside a sandbox key) with a unique key that is removed again.
#include <gtest/gtest.h>

#include <windows.h>

#include "platform/win32/Win32Registry.h"
#include "text/Utf.h"

namespace zn::platform {
namespace {

TEST(Win32RegistryViews, The32BitViewOfSoftwareIsWow6432Node) {
  std::u16string name = u"ZnViewTest" + text::FromAscii(std::to_string(GetCurrentProcessId()));
  Win32Registry registry;
  auto key32 = registry.CreateKey(RegRoot::LocalMachine, u"Software\\" + name, kKeyAllAccess | kKeyWow64_32Key);
  ASSERT_NE(key32, nullptr);
  ASSERT_TRUE(key32->WriteValue(u"Bits", RegDword(32)));
  key32.reset();

  auto viaNode = registry.OpenKey(RegRoot::LocalMachine, u"Software\\Wow6432Node\\" + name, kKeyRead | kKeyWow64_64Key);
  ASSERT_NE(viaNode, nullptr);
  EXPECT_EQ(viaNode->ReadValue(u"Bits"), RegDword(32));
  EXPECT_EQ(registry.OpenKey(RegRoot::LocalMachine, u"Software\\" + name, kKeyRead | kKeyWow64_64Key), nullptr)
      << "the 64-bit view does not see the 32-bit key";
  EXPECT_TRUE(registry.DeleteKey(RegRoot::LocalMachine, u"Software\\" + name, kKeyWrite | kKeyWow64_32Key));
  EXPECT_EQ(registry.OpenKey(RegRoot::LocalMachine, u"Software\\Wow6432Node\\" + name, kKeyRead), nullptr);
}

}  // namespace
}  // namespace zn::platform
