#pragma once
#include "platform/OutlookAutomation.h"

namespace zn::platform {

// Outlook's application object through COM ("Outlook.Application", a local or in-process server),
// called late-bound on the calling thread, which COM joins as a single-threaded apartment.
class Win32OutlookAutomation : public OutlookAutomation {
 public:
  bool Available() override;
  std::unique_ptr<OutlookSession> Logon(std::u16string_view profile, std::u16string& error) override;
};

}  // namespace zn::platform
