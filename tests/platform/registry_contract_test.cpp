// What every registry adapter must do the same way: the in-memory adapter stands in for the
// real registry in native tests, so it is checked against the same expectations.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/RegistryFactories.h"
#include "support/Printing.h"

namespace zn::platform {
namespace {

class RegistryContract : public testing::TestWithParam<test::RegistryFactory> {
 protected:
  test::RegistryUnderTest under_ = GetParam().make();
  Registry& reg_ = *under_.registry;
};

TEST_P(RegistryContract, MissingKeysDoNotOpenAndCreateMakesParents) {
  EXPECT_EQ(reg_.OpenKey(RegRoot::CurrentUser, u"Software\\ZnA\\B", kKeyRead), nullptr);
  ASSERT_NE(reg_.CreateKey(RegRoot::CurrentUser, u"Software\\ZnA\\B\\C", kKeyWrite), nullptr);
  EXPECT_NE(reg_.OpenKey(RegRoot::CurrentUser, u"Software\\ZnA\\B", kKeyRead), nullptr);
  EXPECT_NE(reg_.OpenKey(RegRoot::CurrentUser, u"software\\zna\\b\\c", kKeyRead), nullptr) << "names ignore case";
}

TEST_P(RegistryContract, ValuesKeepTypeAndBytes) {
  auto key = reg_.CreateKey(RegRoot::CurrentUser, u"Software\\ZnV", kKeyAllAccess);
  ASSERT_NE(key, nullptr);
  const NamedRegValue values[] = {
      {u"", RegString(u"Standard")},
      {u"Text", RegString(u"Grüße \"x\"")},
      {u"Expand", RegString(u"%TEMP%\\a", kRegExpandSz)},
      {u"Number", RegDword(0xDEADBEEF)},
      {u"Bytes", RegBinary({0, 1, 2, 0xFF})},
      {u"Empty", RegBinary({})},
      {u"Multi", RegValue{kRegMultiSz, {'a', 0, 0, 0, 'b', 0, 0, 0, 0, 0}}},
      {u"Quad", RegValue{kRegQword, {1, 2, 3, 4, 5, 6, 7, 8}}},
      {u"Odd", RegValue{0x1234, {9, 8, 7}}},
  };
  for (const auto& [name, value] : values) ASSERT_TRUE(key->WriteValue(name, value)) << test::PrintToString(name);
  auto reread = reg_.OpenKey(RegRoot::CurrentUser, u"SOFTWARE\\znv", kKeyRead);
  ASSERT_NE(reread, nullptr);
  for (const auto& [name, value] : values) {
    auto got = reread->ReadValue(name);
    ASSERT_TRUE(got.has_value()) << test::PrintToString(name);
    EXPECT_EQ(*got, value) << test::PrintToString(name);
  }
  EXPECT_EQ(reread->ReadValue(u"number"), values[3].second) << "value names ignore case";
  auto all = reread->Values();
  EXPECT_EQ(all.size(), std::size(values));
  EXPECT_EQ(RegValueText(*reread->ReadValue(u"Text")), u"Grüße \"x\"");
  EXPECT_EQ(RegValueDword(*reread->ReadValue(u"Number")), 0xDEADBEEFu);
}

TEST_P(RegistryContract, SubKeysListInCaseInsensitiveOrder) {
  for (auto name : {u"beta", u"Alpha", u"gamma", u"Ärger"}) {
    ASSERT_NE(reg_.CreateKey(RegRoot::CurrentUser, u"Software\\ZnS\\" + std::u16string(name), kKeyWrite), nullptr);
  }
  auto key = reg_.OpenKey(RegRoot::CurrentUser, u"Software\\ZnS", kKeyRead);
  ASSERT_NE(key, nullptr);
  auto names = key->SubKeyNames();
  std::vector<std::u16string> plain(names.begin(), names.end());
  std::vector<std::u16string> expected{u"Alpha", u"beta", u"gamma", u"Ärger"};
  std::sort(plain.begin(), plain.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(plain, expected);
  EXPECT_EQ(names[0], u"Alpha");
  EXPECT_EQ(names[1], u"beta");
}

TEST_P(RegistryContract, DeleteKeyOnlyRemovesLeaves) {
  ASSERT_NE(reg_.CreateKey(RegRoot::CurrentUser, u"Software\\ZnD\\Child", kKeyWrite), nullptr);
  EXPECT_FALSE(reg_.DeleteKey(RegRoot::CurrentUser, u"Software\\ZnD", kKeyWrite));
  EXPECT_TRUE(reg_.DeleteKey(RegRoot::CurrentUser, u"Software\\ZnD\\Child", kKeyWrite));
  EXPECT_TRUE(reg_.DeleteKey(RegRoot::CurrentUser, u"Software\\ZnD", kKeyWrite));
  EXPECT_EQ(reg_.OpenKey(RegRoot::CurrentUser, u"Software\\ZnD", kKeyRead), nullptr);
  EXPECT_FALSE(reg_.DeleteKey(RegRoot::CurrentUser, u"Software\\ZnD", kKeyWrite));
}

TEST_P(RegistryContract, DeleteValue) {
  auto key = reg_.CreateKey(RegRoot::LocalMachine, u"Software\\ZnX", kKeyAllAccess);
  ASSERT_NE(key, nullptr);
  key->WriteValue(u"a", RegDword(1));
  EXPECT_TRUE(key->DeleteValue(u"A"));
  EXPECT_FALSE(key->DeleteValue(u"a"));
  EXPECT_FALSE(key->ReadValue(u"a").has_value());
}

INSTANTIATE_TEST_SUITE_P(Adapters, RegistryContract, testing::ValuesIn(test::RegistryFactories()),
                         test::FactoryName);

TEST(MemoryRegistry, RemembersAccessAndDeniesKeys) {
  MemoryRegistry reg;
  reg.CreateKey(RegRoot::CurrentUser, u"Software\\Locked\\Inner", kKeyWrite);
  reg.Deny(RegRoot::CurrentUser, u"Software\\Locked");
  EXPECT_EQ(reg.OpenKey(RegRoot::CurrentUser, u"Software\\Locked", kKeyRead | kKeyWow64_32Key), nullptr);
  EXPECT_EQ(reg.LastAccess(), kKeyRead | kKeyWow64_32Key);
  EXPECT_EQ(reg.OpenKey(RegRoot::CurrentUser, u"Software\\Locked\\Inner", kKeyRead), nullptr);
}

}  // namespace
}  // namespace zn::platform
