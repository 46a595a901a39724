/*
 * Probes registry locations under HKEY_LOCAL_MACHINE for an OUTLOOK.EXE path, checks that the file
 * exists and reads its version resource. Probe n reads the default value of ProbeKey(n).
 * GetInstalledOutlookVersions runs all probes in order, blanks versions already found and sorts
 * the entries newest first.
 */
#include "outlook/InstallationProbes.h"

#include <algorithm>

#include "foundation/RegistryHelpers.h"
#include "foundation/WindowsVersion.h"
#include "outlook/OfficeKeys.h"
#include "text/Case.h"
#include "text/Numbers.h"
#include "text/Trim.h"

namespace zn::outlook {

namespace {

constexpr char16_t kAppPaths[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE";
constexpr char16_t kOutlookClass[] = u"CLSID\\{0006F071-0000-0000-C000-000000000046}\\";
// The package family of Office from the Windows Store; such an installation is not usable.
constexpr char16_t kStorePackageFamily[] = u"_8wekyb3d8bbwe";

// A program path as a registry value may hold it: in quotation marks when it contains blanks.
std::u16string Unquoted(std::u16string_view value) {
  // Only a leading quote is handled. For "C:\Program Files\OUTLOOK.EXE" /x it returns the text
  // between the quotes. A missing closing quote keeps everything after the first one. An unquoted
  // value is returned trimmed, with any arguments still attached.
  std::u16string path = text::Trim(value);
  if (path.size() > 1 && path.front() == u'"') {
    size_t close = path.find(u'"', 1);
    return path.substr(1, close == std::u16string::npos ? std::u16string::npos : close - 1);
  }
  return path;
}

}  // namespace

std::u16string ProbeKey(int probe) {
  const std::u16string classes = u"SOFTWARE\\Classes\\";
  const std::u16string wowClasses = u"SOFTWARE\\Classes\\WOW6432Node\\";
  switch (probe) {
    case 1:
      return kAppPaths;
    case 2:
      return u"SOFTWARE\\Microsoft\\Office\\ClickToRun\\REGISTRY\\MACHINE\\" + std::u16string(kAppPaths);
    case 3:
      return u"SOFTWARE\\Microsoft\\Office\\ClickToRun\\AppVMachineRegistryStore\\Integration\\Backup\\" +
             std::u16string(kAppPaths);
    case 4:
    case 5:
    case 6:
    case 7: {
      // Probes 4 to 7 index this table with probe - 4, so probe 6 reads the Click-to-Run key under
      // Office\15.0.
      static constexpr const char16_t* kVersions[] = {u"12", u"14", u"15", u"16"};
      return u"SOFTWARE\\Microsoft\\Office\\" + std::u16string(kVersions[probe - 4]) +
             u".0\\ClickToRun\\REGISTRY\\MACHINE\\" + std::u16string(kAppPaths);
    }
    case 8:
      return classes + kOutlookClass + u"LocalServer32";
    case 9:
      return wowClasses + kOutlookClass + u"LocalServer32";
    case 10:
      return classes + kOutlookClass + u"InprocServer32";
    case 11:
      return wowClasses + kOutlookClass + u"InprocServer32";
    // Numbers outside 1 to 11 give an empty key.
    default:
      return u"";
  }
}

ProbeResult InstallationProbes::Probe(int probe) {
  foundation::RegistryHelpers reg(platform_.registry, platform_.system);
  ProbeResult result;
  // The empty value name reads the key's default value.
  std::u16string value = reg.ReadString(foundation::kRootLocalMachine, ProbeKey(probe), u"");
  // A missing value, or a path containing the Store package family, leaves version 0.
  if (value.empty() || text::FindNoCase(value, kStorePackageFamily) != std::u16string::npos) return result;
  std::u16string exe = Unquoted(value);
  if (!platform_.files.FileExists(exe)) return result;
  auto version = platform_.versions.FixedFileVersion(exe);
  // A file without a version resource, or with major version 0, counts as not found.
  if (!version || version->major == 0) return result;
  result.version = version->major;
  result.exeFile = exe;
  // Bitness is read only for versions above 13, from that version's Outlook key. Any text other
  // than X64 in any case, including a missing value, reports 32 bit.
  if (result.version > 13) {
    std::u16string bitness =
        reg.ReadString(foundation::kRootLocalMachine, OutlookKey(text::IntText(result.version)), u"Bitness");
    result.bitSuffix = text::Upper(bitness) == u"X64" ? u" (64 Bit)" : u" (32 Bit)";
  }
  return result;
}

std::vector<TOutlookInstall> InstallationProbes::GetInstalledOutlookVersions() {
  int windowsCode = foundation::WindowsVersionCode(platform_.system.Version(), platform_.prompter);
  std::vector<TOutlookInstall> list;
  // Every probe adds an entry, so the list always has kProbeCount items, and Installation keeps
  // the probe number.
  for (int probe = 1; probe <= kProbeCount; ++probe) {
    ProbeResult found = Probe(probe);
    TOutlookInstall entry;
    entry.Installation = probe;
    entry.Version = found.version;
    // A version already listed is zeroed, so when probes 1 and 8 both find 16, only probe 1 keeps
    // it.
    bool listed = std::any_of(list.begin(), list.end(),
                              [&](const TOutlookInstall& e) { return e.Version == entry.Version; });
    if (listed) entry.Version = 0;
    if (entry.Version > 0) {
      entry.Name = OutlookDisplayName(text::IntText(entry.Version), windowsCode);
      entry.NameAndBit = entry.Name + found.bitSuffix;
      entry.OutlookExeFile = found.exeFile;
    }
    list.push_back(entry);
  }
  // A stable sort keeps probe order among equal versions. Results 16 (probe 1), 15 (probe 2) and
  // zeros end up as 16, 15, then the zero entries in probe order.
  std::stable_sort(list.begin(), list.end(),
                   [](const TOutlookInstall& a, const TOutlookInstall& b) { return a.Version > b.Version; });
  return list;
}

}  // namespace zn::outlook
