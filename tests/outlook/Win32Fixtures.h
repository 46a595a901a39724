#pragma once
// Helpers of the Windows tests: the built stand-ins of outside programs, passwords protected with
// the real DPAPI, and waiting for something another process does.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ProfileFixture.h"
#include "platform/Dpapi.h"
#include "platform/Platform.h"
#include "platform/Registry.h"
#include "platform/System.h"
#include "support/RegistrySandbox.h"

namespace zn::test {

// tests\doubles\Office<major>\OUTLOOK.EXE of this build.
std::u16string OutlookDouble(int major);
std::u16string SyncServiceDouble();
// The path in quotation marks, as a command line or a registry value holds it.
std::u16string Quoted(std::u16string_view path);
// Outlook 2016 installed as the test double, with the default profile "Büro" whose data files are
// these PST files (path and remark; the first is the default store).
struct FixturePst {
  std::u16string path;
  std::u16string remark;
};
void InstallOutlookWithProfile(platform::Registry& registry, platform::System& system,
                               const std::vector<FixturePst>& files, std::u16string_view profile = u"Büro");

// A data file four times as large as the free space of its drive, which takes no room: its length
// is set without data (a sparse file on the host). No backup of it can fit.
void WriteOversizedFile(const std::u16string& path);

// Keys of the real registry that a test fills for a program it starts, which no sandbox reaches
// (RootCode and path). While this object lives the keys are empty: what was there before (an
// Outlook set-up of the prefix, what an earlier run left) waits under a holding key of the same
// root. At the end the test's keys are deleted and what was there comes back.
class RealKeysSetAside {
 public:
  using Key = std::pair<int, std::u16string>;
  explicit RealKeysSetAside(std::vector<Key> keys);
  ~RealKeysSetAside();
  RealKeysSetAside(const RealKeysSetAside&) = delete;
  RealKeysSetAside& operator=(const RealKeysSetAside&) = delete;

 private:
  std::u16string HoldingKey(size_t index) const;

  std::vector<Key> keys_;
  std::vector<bool> held_;
  std::u16string holding_;
};

// The password as Outlook stores it: with marker 02 (as for POP3, IMAP, SMTP and EAS) or without.
Bytes ProtectedPassword(std::u16string_view password, bool marker);

// Wine keeps the DPAPI keys and the crypto providers in the registry, which a RegistrySandbox hides:
// while this object lives, the predefined keys are the real ones again.
class SandboxLift {
 public:
  explicit SandboxLift(const RegistrySandbox& sandbox);
  ~SandboxLift();
  SandboxLift(const SandboxLift&) = delete;
  SandboxLift& operator=(const SandboxLift&) = delete;

 private:
  const RegistrySandbox& sandbox_;
};

// The real DPAPI, called outside the sandbox.
class SandboxedDpapi : public platform::Dpapi {
 public:
  explicit SandboxedDpapi(const RegistrySandbox& sandbox) : sandbox_(sandbox) {}
  platform::ProtectResult Protect(const std::vector<uint8_t>& data) override;
  platform::UnprotectResult Unprotect(const std::vector<uint8_t>& blob) override;

 private:
  const RegistrySandbox& sandbox_;
};

// A program started for a test (a stand-in), ended with the test.
class StartedProgram {
 public:
  StartedProgram(platform::Platform& platform, const std::u16string& commandLine) : platform_(platform) {
    if (platform_.processes.Run(commandLine, platform::kSwHide, false, &id_) < 0) id_ = 0;
  }
  ~StartedProgram() {
    if (!id_) return;
    platform_.processControl.Terminate(id_);
    platform_.processControl.WaitForExit(id_, 10000);
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;
  bool Started() const { return id_ != 0; }

 private:
  platform::Platform& platform_;
  uint32_t id_ = 0;
};

inline bool WaitFor(const std::function<bool()>& done, int milliseconds = 15000) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

}  // namespace zn::test
