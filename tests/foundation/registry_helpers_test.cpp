/*
 * Tests RegistryHelpers, which takes integer root codes and paths, reads values by type with fixed
 * results for anything missing, and picks the WOW64 view when it reads values. The parameterised
 * fixture runs the same cases over each registry the factories provide, while the plain tests use
 * MemoryRegistry directly so they can read its last access rights or deny keys.
 */
#include <gtest/gtest.h>

#include "foundation/RegistryHelpers.h"
#include "platform/RegistryFactories.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::foundation {
namespace {

using platform::RegRoot;

// Runs over the in-memory registry and, in the Windows build, over the real one.
class RegistryHelpersTest : public testing::TestWithParam<test::RegistryFactory> {
 protected:
  // Members are built in declaration order: under_ has to exist before reg_ takes a reference to
  // its registry. Each test gets a fresh registry from the factory.
  test::RegistryUnderTest under_ = GetParam().make();
  test::FakeSystem system_;
  RegistryHelpers reg_{*under_.registry, system_};
  static constexpr char16_t kKey[] = u"Software\\ZnHelpers";
};

// A missing value reads as "", -1, false, no bytes and an empty hex string. Deleting something
// missing reports false, but a blank path counts as done.
TEST_P(RegistryHelpersTest, MissingKeysAndValuesGiveTheEmptyResults) {
  EXPECT_FALSE(reg_.KeyExists(kRootCurrentUser, kKey));
  EXPECT_FALSE(reg_.ValueExists(kRootCurrentUser, kKey, u"x"));
  EXPECT_EQ(reg_.DataType(kRootCurrentUser, kKey, u"x"), kDataUnknown);
  EXPECT_EQ(reg_.ReadString(kRootCurrentUser, kKey, u"x"), u"");
  EXPECT_EQ(reg_.ReadInteger(kRootCurrentUser, kKey, u"x"), -1);
  EXPECT_FALSE(reg_.ReadBool(kRootCurrentUser, kKey, u"x"));
  EXPECT_TRUE(reg_.ReadRawBinary(kRootCurrentUser, kKey, u"x").empty());
  EXPECT_EQ(reg_.ReadBinaryHex(kRootCurrentUser, kKey, u"x"), u"");
  EXPECT_FALSE(reg_.DeleteValue(kRootCurrentUser, kKey, u"x"));
  EXPECT_FALSE(reg_.DeleteKeyTree(kRootCurrentUser, kKey));
  EXPECT_TRUE(reg_.DeleteKeyTree(kRootCurrentUser, u"  ")) << "a blank path counts as done";
}

// Each value can only be read through its own type: a string is not an integer (-1), and an
// integer is not a string (""). A bool is stored as the integer 1. Binary data reads back as
// uppercase hex, two digits per byte. A string written as binary keeps its UTF-16LE bytes with no
// terminating zero.
TEST_P(RegistryHelpersTest, ValuesReadBackByTypeOnly) {
  ASSERT_TRUE(reg_.WriteString(kRootCurrentUser, kKey, u"Text", u"Grüße"));
  ASSERT_TRUE(reg_.WriteInteger(kRootCurrentUser, kKey, u"Zahl", -7));
  ASSERT_TRUE(reg_.WriteBool(kRootCurrentUser, kKey, u"An", true));
  ASSERT_TRUE(reg_.WriteBinary(kRootCurrentUser, kKey, u"Bytes", {0x01, 0xAB, 0x00}));
  ASSERT_TRUE(reg_.WriteStringAsBinary(kRootCurrentUser, kKey, u"Pfad", u"C:\\ä"));
  struct Case {
    std::u16string name;
    int type;
    std::u16string text;
    int32_t number;
    std::u16string hex;
  } cases[] = {
      {u"Text", kDataString, u"Grüße", -1, u""},
      {u"Zahl", kDataInteger, u"", -7, u""},
      {u"An", kDataInteger, u"", 1, u""},
      {u"Bytes", kDataBinary, u"", -1, u"01AB00"},
      {u"Pfad", kDataBinary, u"", -1, u"43003A005C00E400"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(test::PrintToString(c.name));
    EXPECT_EQ(reg_.DataType(kRootCurrentUser, kKey, c.name), c.type);
    EXPECT_EQ(reg_.ReadString(kRootCurrentUser, kKey, c.name), c.text);
    EXPECT_EQ(reg_.ReadInteger(kRootCurrentUser, kKey, c.name), c.number);
    EXPECT_EQ(reg_.ReadBinaryHex(kRootCurrentUser, kKey, c.name), c.hex);
  }
  // Any non-zero integer reads as true, -7 included, while a string value reads as false.
  EXPECT_TRUE(reg_.ReadBool(kRootCurrentUser, kKey, u"An"));
  EXPECT_TRUE(reg_.ReadBool(kRootCurrentUser, kKey, u"Zahl"));
  EXPECT_FALSE(reg_.ReadBool(kRootCurrentUser, kKey, u"Text"));
  EXPECT_TRUE(reg_.DeleteValue(kRootCurrentUser, kKey, u"Zahl"));
  EXPECT_FALSE(reg_.ValueExists(kRootCurrentUser, kKey, u"Zahl"));
}

// Root codes 5 and 0 name no root, so the writes fail. Local machine and current user are separate
// trees.
TEST_P(RegistryHelpersTest, RootCodesOutsideTheTableNameNoRoot) {
  EXPECT_FALSE(reg_.WriteString(5, kKey, u"x", u"y"));
  EXPECT_FALSE(reg_.CreateKey(0, kKey));
  EXPECT_TRUE(reg_.WriteString(kRootLocalMachine, kKey, u"x", u"y"));
  EXPECT_EQ(reg_.ReadString(kRootLocalMachine, kKey, u"x"), u"y");
  EXPECT_EQ(reg_.ReadString(kRootCurrentUser, kKey, u"x"), u"");
}

// kRootUsers reaches the Users root of the registry itself, and deleting a tree there removes the
// key from the underlying registry.
TEST(RegistryHelpersUsersRoot, CodeFourIsHkeyUsers) {
  platform::MemoryRegistry registry;
  test::FakeSystem system;
  RegistryHelpers reg{registry, system};
  ASSERT_TRUE(reg.WriteString(kRootUsers, u"S-1-5-21-7\\Software\\X", u"Name", u"Wert"));
  auto key = registry.OpenKey(RegRoot::Users, u"S-1-5-21-7\\Software\\X", platform::kKeyRead);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadValue(u"Name"), platform::RegString(u"Wert"));
  EXPECT_TRUE(reg.DeleteKeyTree(kRootUsers, u"S-1-5-21-7"));
  EXPECT_EQ(registry.OpenKey(RegRoot::Users, u"S-1-5-21-7", platform::kKeyRead), nullptr);
}

// SubKeyNames lists only direct children, here A and B. DeleteSubKey removes a child together with
// its subtree. DeleteKeyTree also removes the key it is given.
TEST_P(RegistryHelpersTest, DeleteKeyTreeAndSubKeys) {
  for (auto path : {u"\\A\\A1", u"\\A\\A2\\deep", u"\\B"}) {
    ASSERT_TRUE(reg_.CreateKey(kRootCurrentUser, kKey + std::u16string(path)));
  }
  reg_.WriteString(kRootCurrentUser, kKey + std::u16string(u"\\A\\A2\\deep"), u"v", u"1");
  EXPECT_EQ(reg_.SubKeyNames(kRootCurrentUser, kKey), (std::vector<std::u16string>{u"A", u"B"}));
  EXPECT_TRUE(reg_.DeleteSubKey(kRootCurrentUser, kKey, u"A"));
  EXPECT_FALSE(reg_.KeyExists(kRootCurrentUser, kKey + std::u16string(u"\\A")));
  EXPECT_TRUE(reg_.KeyExists(kRootCurrentUser, kKey + std::u16string(u"\\B")));
  EXPECT_TRUE(reg_.DeleteKeyTree(kRootCurrentUser, kKey));
  EXPECT_FALSE(reg_.KeyExists(kRootCurrentUser, kKey));
  EXPECT_TRUE(reg_.SubKeyNames(kRootCurrentUser, kKey).empty());
  EXPECT_TRUE(reg_.KeyExists(kRootCurrentUser, kKey)) << "listing subkeys creates the key";
}

// FactoryName gives each instantiation its name in the test output.
INSTANTIATE_TEST_SUITE_P(Adapters, RegistryHelpersTest, testing::ValuesIn(test::RegistryFactories()),
                         test::FactoryName);

// On 64-bit Windows a 32-bit program reads the 64-bit view for normal paths and the 32-bit view
// for paths through Wow6432Node. Without WOW64 only the plain read rights are used. Existence
// checks never add a view flag.
TEST(RegistryHelpers, ValueReadersChooseTheRegistryViewOfA32BitProgramOn64BitWindows) {
  struct Case {
    bool wow64;
    std::u16string path;
    uint32_t access;
  } cases[] = {
      {false, u"Software\\Microsoft\\Office", platform::kKeyRead},
      {true, u"Software\\Microsoft\\Office", platform::kKeyRead | platform::kKeyWow64_64Key},
      {true, u"Software\\Wow6432Node\\Microsoft\\Office", platform::kKeyRead | platform::kKeyWow64_32Key},
  };
  for (const auto& c : cases) {
    platform::MemoryRegistry registry;
    test::FakeSystem system;
    system.wow64 = c.wow64;
    RegistryHelpers reg(registry, system);
    reg.ReadString(kRootLocalMachine, c.path, u"Path");
    EXPECT_EQ(registry.LastAccess(), c.access) << test::PrintToString(c.path);
    reg.KeyExists(kRootLocalMachine, c.path);
    EXPECT_EQ(registry.LastAccess(), platform::kKeyRead) << "existence checks use the plain rights";
  }
}

// Subkeys are deleted one by one in order, so Open is already gone when the denied Z\Locked stops
// the deletion. The top key remains, and the call reports false.
TEST(RegistryHelpers, DeleteKeyTreeStopsAtAKeyThatCannotBeOpened) {
  platform::MemoryRegistry registry;
  test::FakeSystem system;
  RegistryHelpers reg(registry, system);
  reg.CreateKey(kRootCurrentUser, u"Software\\T\\Open");
  reg.CreateKey(kRootCurrentUser, u"Software\\T\\Z\\Locked");
  registry.Deny(platform::RegRoot::CurrentUser, u"Software\\T\\Z\\Locked");
  EXPECT_FALSE(reg.DeleteKeyTree(kRootCurrentUser, u"Software\\T"));
  EXPECT_TRUE(reg.KeyExists(kRootCurrentUser, u"Software\\T"));
  EXPECT_FALSE(reg.KeyExists(kRootCurrentUser, u"Software\\T\\Open")) << "deleted before the failing subkey";
}

}  // namespace
}  // namespace zn::foundation
