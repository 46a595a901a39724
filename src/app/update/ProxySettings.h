#pragma once
// The proxy of the update check: the dialog's fields, filled from our settings or from the
// system's Internet settings, and stored back.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/SettingsStore.h"
#include "platform/Dpapi.h"
#include "platform/HttpClient.h"

namespace zn::app::update {

inline constexpr char16_t kDefaultProxyPort[] = u"80";

struct ProxyFields {
  bool use = false;
  std::u16string server;
  std::u16string port = kDefaultProxyPort;
  std::u16string user;
  std::u16string password;
  bool operator==(const ProxyFields&) const = default;
};

struct HostAndPort {
  std::u16string host;
  std::u16string port;  // empty when the text names none
  bool operator==(const HostAndPort&) const = default;
};

// "H:3128" gives H and 3128; a text without ":" is all host.
HostAndPort SplitHostAndPort(std::u16string_view text);
// "http=H:8080;https=H:8443" and "H:3128" give H with its port; a text without ":" is all host.
HostAndPort ParseSystemProxy(std::u16string_view proxyServer);

// Our stored proxy when it is switched on, otherwise the system's proxy setting of the user.
ProxyFields LoadProxyFields(foundation::SettingsStore& settings, platform::Dpapi& dpapi);

// The text as a port: 80 when it is no number between 1 and 65535.
int PortNumber(std::u16string_view field);

// The proxy of the request; stores the fields when the proxy is used and deletes the five
// settings when not.
std::optional<platform::HttpProxy> ApplyProxyFields(const ProxyFields& fields,
                                                    foundation::SettingsStore& settings,
                                                    platform::Dpapi& dpapi);

}  // namespace zn::app::update
