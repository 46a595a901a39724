/*
 * Moves the update check's proxy between the dialog's fields and storage. Loading prefers our own
 * settings when their enable flag is 1, revealing server, user and password through RevealSecret.
 * Otherwise it takes the user's system proxy from the Internet settings. Applying either deletes
 * all five settings, or trims the fields, clamps the port and writes them back, with the secrets
 * protected. It returns the proxy for the request.
 */
#include "app/update/ProxySettings.h"

#include "app/update/StoredSecret.h"
#include "foundation/PasswordCipher.h"
#include "foundation/SettingKeys.h"
#include "text/Numbers.h"
#include "text/Trim.h"

namespace zn::app::update {
namespace {

namespace keys = foundation::keys;

constexpr char16_t kInternetSettings[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
constexpr int kHighestPort = 65535;

// When protection fails, the key is deleted, so no older value stays behind next to the new ones.
void StoreSecret(foundation::SettingsStore& settings, platform::Dpapi& dpapi, std::u16string_view key,
                 std::u16string_view value) {
  if (std::optional<std::u16string> stored = ProtectSecret(dpapi, value))
    settings.WriteSettingString(key, *stored);
  else
    settings.DeleteSetting(key);
}

}  // namespace

HostAndPort ParseSystemProxy(std::u16string_view proxyServer) {
  std::u16string_view text = proxyServer;
  // Example: "https=H:8443;http=P:8080" finds "http=" at 13, keeps "P:8080" and splits it;
  // "https=" never matches because an s follows http.
  if (const size_t http = text.find(u"http="); http != std::u16string_view::npos) {
    text = text.substr(http + 5);
    text = text.substr(0, text.find(u';'));
  }
  return SplitHostAndPort(text);
}

HostAndPort SplitHostAndPort(std::u16string_view text) {
  const size_t colon = text.find(u':');
  // The text is split at the first colon; "H:" gives an empty port, which PortNumber later turns
  // into 80.
  if (colon == std::u16string_view::npos) return {std::u16string(text), {}};
  return {std::u16string(text.substr(0, colon)), std::u16string(text.substr(colon + 1))};
}

ProxyFields LoadProxyFields(foundation::SettingsStore& settings, platform::Dpapi& dpapi) {
  ProxyFields fields;
  if (settings.ReadSettingInteger(keys::kProxyEnable) == 1) {
    const std::u16string cipherKey = foundation::CipherKey(settings);
    fields.use = true;
    fields.server = RevealSecret(dpapi, settings.ReadSettingString(keys::kProxyServer), cipherKey);
    // The port is stored as a number and turned back into its text here.
    fields.port = text::IntText(settings.ReadSettingInteger(keys::kProxyPort));
    fields.user = RevealSecret(dpapi, settings.ReadSettingString(keys::kProxyUsername), cipherKey);
    fields.password = RevealSecret(dpapi, settings.ReadSettingString(keys::kProxyPasswort), cipherKey);
    return fields;
  }
  foundation::RegistryHelpers& registry = settings.registry();
  // The system fallback fills no user or password, and the port keeps its default of 80 when the
  // system names none.
  fields.use = registry.ReadInteger(foundation::kRootCurrentUser, kInternetSettings, u"ProxyEnable") == 1;
  const HostAndPort system =
      ParseSystemProxy(registry.ReadString(foundation::kRootCurrentUser, kInternetSettings, u"ProxyServer"));
  fields.server = system.host;
  if (!system.port.empty()) fields.port = system.port;
  return fields;
}

int PortNumber(std::u16string_view field) {
  const std::optional<int32_t> port = text::ParseInt(text::Trim(field));
  // Examples: " 8080 " gives 8080, while "0", "70000" and "abc" give 80.
  return port && *port > 0 && *port <= kHighestPort ? *port : 80;
}

std::optional<platform::HttpProxy> ApplyProxyFields(const ProxyFields& fields,
                                                    foundation::SettingsStore& settings,
                                                    platform::Dpapi& dpapi) {
  if (!fields.use) {
    for (const char16_t* key : {keys::kProxyEnable, keys::kProxyServer, keys::kProxyPort,
                                keys::kProxyUsername, keys::kProxyPasswort})
      settings.DeleteSetting(key);
    return std::nullopt;
  }
  // The trimmed, clamped values are both stored and returned, so a port typed as "abc" is saved as
  // 80.
  platform::HttpProxy proxy{text::Trim(fields.server), PortNumber(fields.port), text::Trim(fields.user),
                            text::Trim(fields.password)};
  settings.WriteSettingInteger(keys::kProxyEnable, 1);
  StoreSecret(settings, dpapi, keys::kProxyServer, proxy.host);
  settings.WriteSettingInteger(keys::kProxyPort, proxy.port);
  StoreSecret(settings, dpapi, keys::kProxyUsername, proxy.user);
  StoreSecret(settings, dpapi, keys::kProxyPasswort, proxy.password);
  return proxy;
}

}  // namespace zn::app::update
