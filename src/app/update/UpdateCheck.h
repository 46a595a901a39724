#pragma once
// The update check without its window: the proxy from the dialog's fields, the request for the
// version file, the log and the question.

#include <functional>
#include <string>

#include "app/update/ProxySettings.h"
#include "foundation/SettingsStore.h"
#include "platform/Dpapi.h"
#include "platform/HttpClient.h"
#include "platform/Prompter.h"

namespace zn::app::update {

inline constexpr char16_t kVersionFilePath[] = u"/dl/version.txt";
inline constexpr char16_t kAcceptHeader[] =
    u"text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
inline constexpr int kTimeoutMs = 10000;
// More than a version file ever holds; a longer answer is not judged.
inline constexpr size_t kVersionFileLimit = 8192;

class UpdateCheckView {
 public:
  virtual ~UpdateCheckView() = default;
  virtual void AddLog(const std::u16string& line) = 0;
  virtual void DisableStart() = 0;
  // "&Abbrechen" becomes "&Schließen", enabled.
  virtual void OfferClose() = 0;
};

struct UpdateCheckPorts {
  foundation::SettingsStore& settings;
  platform::Dpapi& dpapi;
  platform::Prompter& prompter;
  platform::HttpClient& http;
  std::function<void()> openWebSite;  // the main window's "Webseite laden"
};

// The web server from the setting UpdateServer ("host" or "host:port"), else the maker's.
HostAndPort UpdateServer(foundation::SettingsStore& settings);

// "&Start": refuses a used proxy without server, stores or deletes the proxy settings, fetches the
// version file and reports.
void StartUpdateCheck(const UpdateCheckPorts& ports, UpdateCheckView& view, const ProxyFields& fields);

}  // namespace zn::app::update
