/*
 * Runs one update check. StartUpdateCheck checks the proxy fields, builds the request for the
 * version file and stores the proxy settings. FetchAndCompare then fetches the file and lets
 * JudgeVersionFile decide. The verdict picks the last log line, and a newer version offers to open
 * the web site.
 */
#include "app/update/UpdateCheck.h"

#include "app/ProductAddresses.h"
#include "app/update/UpdateTexts.h"
#include "app/update/VersionFile.h"
#include "foundation/MessageBox.h"
#include "foundation/SettingKeys.h"
#include "text/Format.h"
#include "text/Numbers.h"
#include "text/Trim.h"

namespace zn::app::update {
namespace {

Verdict FetchAndCompare(const UpdateCheckPorts& ports, UpdateCheckView& view, platform::HttpRequest request,
                        std::u16string& newVersion) {
  view.AddLog(kLogFetching);
  view.DisableStart();
  const platform::HttpResponse answer = ports.http.Get(request);
  // A network error gets a note with its code and text and returns before OfferClose, unlike a
  // timeout or a received answer.
  if (answer.outcome == platform::HttpOutcome::NetworkError) {
    ports.prompter.Note(text::Format(kSocketError, {text::IntText(answer.errorCode), answer.errorText}));
    view.AddLog(kLogConnectionFailed);
    return Verdict::Undecided;
  }
  view.OfferClose();
  if (answer.outcome == platform::HttpOutcome::TimedOut) {
    // This uses integer division: a timeout of 1500 ms would be logged as 1 second.
    view.AddLog(text::Format(kLogTimedOut, {text::IntText(kTimeoutMs / 1000)}));
    return Verdict::Undecided;
  }
  VersionFileResult result = JudgeVersionFile(answer);
  for (const std::u16string& line : result.log) view.AddLog(line);
  // newVersion is set only on this path; the two early returns leave the caller's string as it
  // was.
  newVersion = std::move(result.newVersion);
  return result.verdict;
}

}  // namespace

HostAndPort UpdateServer(foundation::SettingsStore& settings) {
  const std::u16string setting = text::Trim(settings.ReadSettingString(foundation::keys::kUpdateServer));
  // With no setting, the built-in host is used; a missing port later becomes 80 through
  // PortNumber.
  return SplitHostAndPort(setting.empty() ? std::u16string_view(kUpdateHost) : std::u16string_view(setting));
}

void StartUpdateCheck(const UpdateCheckPorts& ports, UpdateCheckView& view, const ProxyFields& fields) {
  // A used proxy without a server is refused before anything is stored or fetched.
  if (fields.use && text::Trim(fields.server).empty()) {
    foundation::ShowMessageBox(ports.prompter, kNoProxyServer, {}, foundation::kMsgError, foundation::kBtnOk);
    return;
  }
  const HostAndPort server = UpdateServer(ports.settings);
  // ApplyProxyFields, called inside this initializer, writes or deletes the proxy settings before
  // the request is sent, whatever the check then finds.
  platform::HttpRequest request{.host = server.host,
                                .port = PortNumber(server.port),
                                .path = kVersionFilePath,
                                .accept = kAcceptHeader,
                                .proxy = ApplyProxyFields(fields, ports.settings, ports.dpapi),
                                .connectTimeoutMs = kTimeoutMs,
                                .readTimeoutMs = kTimeoutMs,
                                .bodyLimit = kVersionFileLimit};
  std::u16string newVersion;
  switch (FetchAndCompare(ports, view, std::move(request), newVersion)) {
    case Verdict::Newer:
      view.AddLog(kLogNewer);
      // The site opens only on Yes and only when an opener was provided.
      if (foundation::ShowMessageBox(ports.prompter, text::Format(kAskDownload, {newVersion}), {},
                                     foundation::kMsgInformation,
                                     foundation::kBtnYesNo) == platform::kIdYes &&
          ports.openWebSite)
        ports.openWebSite();
      break;
    case Verdict::Current:
      view.AddLog(kLogCurrent);
      break;
    case Verdict::Undecided:
      view.AddLog(kLogUndecided);
      break;
  }
}

}  // namespace zn::app::update
