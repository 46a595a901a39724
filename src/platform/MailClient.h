#pragma once
// Sending a prepared mail without a window, through the mail client the user installed.

#include <string>
#include <vector>

namespace zn::platform {

struct MailMessage {
  std::vector<std::u16string> recipients;
  std::u16string subject;
  std::u16string body;  // plain text
};

enum class MailOutcome { Sent, NoClient, Failed };

class MailClient {
 public:
  virtual ~MailClient() = default;
  virtual MailOutcome Send(const MailMessage& message) = 0;
};

}  // namespace zn::platform
