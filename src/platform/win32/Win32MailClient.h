#pragma once
#include "platform/MailClient.h"

namespace zn::platform {

// Simple MAPI (MAPISendMailW, or MAPISendMail with ANSI texts before Windows 8) of the mail client
// registered as the system's default; without one nothing is sent.
class Win32MailClient : public MailClient {
 public:
  MailOutcome Send(const MailMessage& message) override;
};

}  // namespace zn::platform
