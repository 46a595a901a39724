#pragma once
// Outlook's own automation ("Outlook.Application", late-bound through its dispatch interface): a
// session logged on to one mail profile, to which data files are added as further stores.

#include <memory>
#include <string>
#include <string_view>

namespace zn::platform {

// A session of Outlook's application object, logged on to one profile; it logs off when destroyed.
class OutlookSession {
 public:
  virtual ~OutlookSession() = default;
  // Adds the data file as a store of the logged-on profile ("AddStore"). False when Outlook
  // refused it (an OLE exception); error then holds Outlook's text.
  virtual bool AddStore(std::u16string_view path, std::u16string& error) = 0;
};

class OutlookAutomation {
 public:
  virtual ~OutlookAutomation() = default;
  // Whether the automation class is registered on this computer.
  virtual bool Available() = 0;
  // Creates the application object, takes its session, logs off and logs on to the profile without
  // a dialog and without a new session. nullptr when any of it fails; error then holds the reason.
  virtual std::unique_ptr<OutlookSession> Logon(std::u16string_view profile, std::u16string& error) = 0;
};

}  // namespace zn::platform
