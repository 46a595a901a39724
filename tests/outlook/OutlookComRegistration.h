#pragma once
// The ProgID "Outlook.Application" of the real registry while this object lives: the test double of
// Outlook's application object (tests\doubles\OutlookCom\OutlookComDouble.dll), or no class at all.
// COM looks classes up in the real registry, past a RegistrySandbox: create this object while no
// sandbox is active (or under a SandboxLift). What the prefix had under these keys comes back at
// the end.

#include "Win32Fixtures.h"

namespace zn::test {

class OutlookComRegistration {
 public:
  enum Class { kNone, kDouble };
  explicit OutlookComRegistration(Class registered = kDouble);

 private:
  RealKeysSetAside keys_;
};

}  // namespace zn::test
