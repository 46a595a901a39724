#pragma once
// The mail profiles of one Outlook version: where they live, which is the default, and where a
// profile keeps its accounts.

#include <string>
#include <string_view>
#include <vector>

#include "outlook/MailProfile.h"
#include "platform/Platform.h"

namespace zn::outlook {

class Profiles {
 public:
  Profiles(platform::Platform& platform, std::u16string version)
      : platform_(platform), version_(std::move(version)) {}

  std::u16string Root() const;
  // DefaultProfile of the Outlook key, else of the profiles root; empty when neither is set.
  std::u16string DefaultProfileName();
  // Appends one MailProfile (only ProfilName set) per profile key that can be opened, in registry
  // order.
  void ListProfiles(std::vector<MailProfile>& list);
  bool ProfileExists(std::u16string_view key);
  // The account manager key of the profile; the older Windows Messaging Subsystem place when the
  // version's key does not exist.
  std::u16string AccountManagerKey(std::u16string_view profile);

 private:
  platform::Platform& platform_;
  std::u16string version_;
};

}  // namespace zn::outlook
