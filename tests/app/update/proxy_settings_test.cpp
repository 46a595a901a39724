/*
 * Tests how proxy settings are read from and written to the settings store. LoadProxyFields
 * prefers the program's own enabled values, whose server, user name and password are stored either
 * DPAPI-protected or in an older encrypted Radix64 form. When no own proxy is enabled, it falls
 * back to the Windows Internet Settings proxy. ApplyProxyFields trims and checks the fields, then
 * either stores them protected or deletes all five keys when the proxy is not used.
 * ParseSystemProxy and PortNumber are also checked on their own with table cases.
 */
#include "app/update/ProxySettings.h"

#include <gtest/gtest.h>

#include "app/update/StoredSecret.h"
#include "foundation/PasswordCipher.h"
#include "foundation/SettingKeys.h"
#include "support/FakePlatform.h"

namespace zn::app::update {
namespace {

namespace keys = foundation::keys;

// Registry path under the current user that holds the system values ProxyEnable and ProxyServer;
// SystemProxy writes here to stand in for the Windows setting.
constexpr char16_t kInternetSettings[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

class ProxySettingsTest : public ::testing::Test {
 protected:
  // Builds the older stored form: the value encrypted with the default cipher key, then
  // Radix64-encoded. It has no "DPAPI:" prefix, so the tests can check that both forms are read.
  std::u16string OldForm(std::u16string_view value) {
    return foundation::Radix64Encode(foundation::EncryptText(value, foundation::kDefaultCipherKey));
  }
  // Writes both system values into the fake registry; with enable 0 the ProxyServer text is still
  // read and fills the fields.
  void SystemProxy(int enable, std::u16string_view server) {
    settings_.registry().WriteInteger(foundation::kRootCurrentUser, kInternetSettings, u"ProxyEnable",
                                      enable);
    settings_.registry().WriteString(foundation::kRootCurrentUser, kInternetSettings, u"ProxyServer", server);
  }

  test::FakePlatform fake_;
  // Built on the fake platform, so its registry is the one SystemProxy writes into; fake_ is
  // declared first because members are initialised in declaration order.
  foundation::SettingsStore settings_{fake_.platform};
};

TEST(SystemProxyTest, HostAndPortFromTheSystemSetting) {
  struct Case {
    std::u16string_view setting;
    HostAndPort expected;
  };
  // The http= entry wins wherever it stands among protocol entries. A bare host:port splits at the
  // colon, a value without a colon is all host with an empty port, and an empty setting gives two
  // empty parts.
  const Case cases[] = {
      {u"http=proxy.lan:8080;https=proxy.lan:8443", {u"proxy.lan", u"8080"}},
      {u"https=secure.lan:8443;http=plain.lan:8081", {u"plain.lan", u"8081"}},
      {u"http=proxy.lan:8080", {u"proxy.lan", u"8080"}},
      {u"proxy.lan:3128", {u"proxy.lan", u"3128"}},
      {u"proxy.lan", {u"proxy.lan", u""}},  // no port: all of it is the host
      {u"", {u"", u""}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseSystemProxy(c.setting), c.expected) << std::string(c.setting.begin(), c.setting.end());
}

TEST(PortNumberTest, NoNumberOrOutOfRangeGives80) {
  EXPECT_EQ(PortNumber(u"3128"), 3128);
  EXPECT_EQ(PortNumber(u" 8080 "), 8080);
  // Empty text, letters, trailing garbage, zero, values above 65535 and values beyond any int all
  // fall back to 80, while surrounding spaces are accepted.
  for (std::u16string_view bad : {u"", u"abc", u"80a", u"0", u"65536", u"99999999999"})
    EXPECT_EQ(PortNumber(bad), 80);
}

TEST_F(ProxySettingsTest, OwnSettingsFillTheFields) {
  settings_.WriteSettingInteger(keys::kProxyEnable, 1);
  settings_.WriteSettingString(keys::kProxyServer, *ProtectSecret(fake_.dpapi, u"proxy.firma.de"));
  settings_.WriteSettingInteger(keys::kProxyPort, 3128);
  settings_.WriteSettingString(keys::kProxyUsername, *ProtectSecret(fake_.dpapi, u"anna"));
  settings_.WriteSettingString(keys::kProxyPasswort, *ProtectSecret(fake_.dpapi, u"Geheim!ä"));
  // An enabled system proxy is set as well, to show that enabled own settings take precedence over
  // it.
  SystemProxy(1, u"other:1");
  // The port is stored as the integer 3128 but comes back as the text "3128" for the edit field;
  // the non-ASCII password character checks that the protected round trip keeps UTF-16 text.
  EXPECT_EQ(LoadProxyFields(settings_, fake_.dpapi),
            (ProxyFields{true, u"proxy.firma.de", u"3128", u"anna", u"Geheim!ä"}));
}

TEST_F(ProxySettingsTest, OldCipherFormIsRead) {
  settings_.WriteSettingInteger(keys::kProxyEnable, 1);
  // Values without the "DPAPI:" prefix are decrypted with the default cipher key.
  settings_.WriteSettingString(keys::kProxyServer, OldForm(u"proxy.firma.de"));
  settings_.WriteSettingInteger(keys::kProxyPort, 8080);
  settings_.WriteSettingString(keys::kProxyUsername, OldForm(u"anna"));
  settings_.WriteSettingString(keys::kProxyPasswort, OldForm(u"Geheim"));
  EXPECT_EQ(LoadProxyFields(settings_, fake_.dpapi),
            (ProxyFields{true, u"proxy.firma.de", u"8080", u"anna", u"Geheim"}));
}

TEST_F(ProxySettingsTest, SystemSettingWhenOwnProxyIsOff) {
  SystemProxy(1, u"http=proxy.lan:8080;https=proxy.lan:8443");
  EXPECT_EQ(LoadProxyFields(settings_, fake_.dpapi), (ProxyFields{true, u"proxy.lan", u"8080", u"", u""}));
  SystemProxy(0, u"proxy.lan:3128");  // fills the fields, the box stays unchecked
  EXPECT_EQ(LoadProxyFields(settings_, fake_.dpapi), (ProxyFields{false, u"proxy.lan", u"3128", u"", u""}));
  SystemProxy(0, u"");
  // With no server the port field still shows 80, the same value PortNumber gives for an empty
  // port.
  EXPECT_EQ(LoadProxyFields(settings_, fake_.dpapi), (ProxyFields{false, u"", u"80", u"", u""}));
}

TEST_F(ProxySettingsTest, UsedProxyIsStoredProtected) {
  // Host and user are trimmed. The port "x1" is no number, so both the returned proxy and the
  // stored kProxyPort become 80.
  const auto proxy =
      ApplyProxyFields({true, u"  proxy.lan ", u"x1", u" anna ", u"Geheim"}, settings_, fake_.dpapi);
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->host, u"proxy.lan");
  EXPECT_EQ(proxy->port, 80);
  EXPECT_EQ(proxy->user, u"anna");
  EXPECT_EQ(settings_.ReadSettingInteger(keys::kProxyEnable), 1);
  EXPECT_EQ(settings_.ReadSettingInteger(keys::kProxyPort), 80);
  // Each key that holds a secret must carry the "DPAPI:" prefix and must not contain the password
  // as plain text.
  for (const char16_t* key : {keys::kProxyServer, keys::kProxyUsername, keys::kProxyPasswort}) {
    const std::u16string stored = settings_.ReadSettingString(key);
    EXPECT_TRUE(stored.starts_with(u"DPAPI:")) << std::string(stored.begin(), stored.end());
    EXPECT_EQ(stored.find(u"Geheim"), std::u16string::npos);
  }
  // Loading back decrypts the protected values and completes the round trip.
  EXPECT_EQ(LoadProxyFields(settings_, fake_.dpapi),
            (ProxyFields{true, u"proxy.lan", u"80", u"anna", u"Geheim"}));
}

TEST_F(ProxySettingsTest, OldFormIsRewrittenOnTheNextStore) {
  settings_.WriteSettingInteger(keys::kProxyEnable, 1);
  settings_.WriteSettingString(keys::kProxyPasswort, OldForm(u"Geheim"));
  // Loading the old form and applying it unchanged is enough to rewrite the password in the
  // protected form.
  ApplyProxyFields(LoadProxyFields(settings_, fake_.dpapi), settings_, fake_.dpapi);
  EXPECT_TRUE(settings_.ReadSettingString(keys::kProxyPasswort).starts_with(u"DPAPI:"));
  EXPECT_EQ(LoadProxyFields(settings_, fake_.dpapi).password, u"Geheim");
}

TEST_F(ProxySettingsTest, RefusedProtectionStoresNoSecret) {
  settings_.WriteSettingString(keys::kProxyPasswort, OldForm(u"Geheim"));
  // When protection is refused, the old password entry is removed rather than kept, and no user
  // name is stored either.
  fake_.dpapi.refuseProtect = true;
  ApplyProxyFields({true, u"proxy.lan", u"80", u"anna", u"Geheim"}, settings_, fake_.dpapi);
  EXPECT_FALSE(settings_.SettingExists(keys::kProxyPasswort));
  EXPECT_FALSE(settings_.SettingExists(keys::kProxyUsername));
}

TEST_F(ProxySettingsTest, UnusedProxyDeletesAllFive) {
  ApplyProxyFields({true, u"proxy.lan", u"3128", u"anna", u"Geheim"}, settings_, fake_.dpapi);
  // An unchecked box gives an empty result and removes every key written by the previous call.
  EXPECT_FALSE(ApplyProxyFields({false, u"proxy.lan", u"3128", u"anna", u"Geheim"}, settings_, fake_.dpapi));
  for (const char16_t* key :
       {keys::kProxyEnable, keys::kProxyServer, keys::kProxyPort, keys::kProxyUsername, keys::kProxyPasswort})
    EXPECT_FALSE(settings_.SettingExists(key));
}

}  // namespace
}  // namespace zn::app::update
