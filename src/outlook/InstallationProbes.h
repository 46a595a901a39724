#pragma once
// Finds the installed Outlook versions through eleven registry places that name OUTLOOK.EXE
// (App Paths, Click-to-Run, the COM class of Outlook.Application) and the version resource of the
// program file found there.

#include <string>
#include <vector>

#include "outlook/OutlookInstall.h"
#include "platform/Platform.h"

namespace zn::outlook {

inline constexpr int kProbeCount = 11;

struct ProbeResult {
  int version = 0;  // 0: nothing usable
  std::u16string exeFile;
  std::u16string bitSuffix;  // " (32 Bit)", " (64 Bit)" or empty
};

// The key (below HKEY_LOCAL_MACHINE) whose default value probe n (1 to 11) reads.
std::u16string ProbeKey(int probe);

class InstallationProbes {
 public:
  explicit InstallationProbes(platform::Platform& platform) : platform_(platform) {}

  ProbeResult Probe(int probe);
  // Always eleven entries, newest version first; duplicates and failed probes have Version 0 and
  // come last.
  std::vector<TOutlookInstall> GetInstalledOutlookVersions();

 private:
  platform::Platform& platform_;
};

}  // namespace zn::outlook
