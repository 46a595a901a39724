#pragma once
// Stand-ins for the ports the main program takes besides the platform bundle: no mail client, a
// notifier that keeps its texts, a shutdown that Windows refuses.

#include <string>
#include <vector>

#include "platform/MailClient.h"
#include "platform/Notifier.h"
#include "platform/Shutdown.h"

namespace zn::test {

class NoMailClient : public platform::MailClient {
 public:
  platform::MailOutcome Send(const platform::MailMessage&) override {
    return platform::MailOutcome::NoClient;
  }
};

class RecordingNotifier : public platform::Notifier {
 public:
  std::vector<std::u16string> texts;
  bool Notify(std::u16string_view, std::u16string_view text) override {
    texts.emplace_back(text);
    return true;
  }
};

class RefusedShutdown : public platform::Shutdown {
 public:
  bool ShutDownForced(std::u16string& error) override {
    error = u"Zugriff verweigert";
    return false;
  }
  int restartRequests = 0;
  bool Restart() override {
    ++restartRequests;
    return false;
  }
};

}  // namespace zn::test
