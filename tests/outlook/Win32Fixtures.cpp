#include "Win32Fixtures.h"

#include <windows.h>

#include <dpapi.h>

#include <stdexcept>

#include "foundation/RegistryHelpers.h"
#include "outlook/InstallationProbes.h"
#include "outlook/OfficeKeys.h"
#include "outlook/ProfileLayout.h"
#include "platform/win32/Win32Dpapi.h"
#include "support/ChildProcess.h"
#include "text/Numbers.h"

namespace zn::test {

void InstallOutlookWithProfile(platform::Registry& registry, platform::System& system,
                               const std::vector<FixturePst>& files) {
  foundation::RegistryHelpers reg(registry, system);
  reg.WriteString(foundation::kRootLocalMachine, outlook::ProbeKey(1), u"", OutlookDouble(16));
  reg.WriteString(foundation::kRootCurrentUser, outlook::OutlookKey(u"16"), u"DefaultProfile", u"Büro");
  ProfileFixture profile(registry, outlook::KeyPath(outlook::ProfilesRoot(u"16"), u"Büro"));
  std::vector<std::u16string> stores;
  for (size_t i = 0; i < files.size(); ++i) {
    // Store and service sections of their own: ...d1/d2, ...d3/d4, ...
    auto uid = [](size_t n) {
      const unsigned last = 0xd1 + static_cast<unsigned>(n);
      return std::u16string(u"0a0b0c0d0e0f101112131415161718") + u"0123456789abcdef"[last >> 4] +
             u"0123456789abcdef"[last & 15];
    };
    stores.push_back(uid(2 * i));
    profile.PstStore(stores.back(), uid(2 * i + 1), files[i].path, files[i].remark, i == 0);
  }
  profile.List(outlook::layout::kStoreProviders, {stores.begin(), stores.end()});
}

std::u16string OutlookDouble(int major) {
  return BuiltProgram(u"tests\\doubles\\Office" + text::IntText(major) + u"\\OUTLOOK.EXE");
}

std::u16string SyncServiceDouble() {
  return BuiltProgram(u"tests\\doubles\\SyncService.exe");
}

std::u16string Quoted(std::u16string_view path) {
  std::u16string quoted(1, u'"');
  quoted.append(path);
  quoted.push_back(u'"');
  return quoted;
}

Bytes ProtectedPassword(std::u16string_view password, bool marker) {
  Bytes plain = Utf16Bytes(password, true);
  DATA_BLOB in{static_cast<DWORD>(plain.size()), plain.data()};
  DATA_BLOB out{};
  if (!CryptProtectData(&in, L"Outlook", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    throw std::runtime_error("CryptProtectData failed");
  }
  Bytes blob(out.pbData, out.pbData + out.cbData);
  LocalFree(out.pbData);
  if (marker) blob.insert(blob.begin(), 0x02);
  return blob;
}

SandboxLift::SandboxLift(const RegistrySandbox& sandbox) : sandbox_(sandbox) {
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
}

SandboxLift::~SandboxLift() {
  std::wstring base(sandbox_.RealPath().begin(), sandbox_.RealPath().end());
  HKEY user = nullptr, machine = nullptr, classes = nullptr;
  RegOpenKeyExW(HKEY_CURRENT_USER, (base + L"\\HKCU").c_str(), 0, KEY_ALL_ACCESS, &user);
  RegOpenKeyExW(HKEY_CURRENT_USER, (base + L"\\HKLM").c_str(), 0, KEY_ALL_ACCESS, &machine);
  RegOpenKeyExW(HKEY_CURRENT_USER, (base + L"\\HKCR").c_str(), 0, KEY_ALL_ACCESS, &classes);
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine);
  RegOverridePredefKey(HKEY_CLASSES_ROOT, classes);
  RegOverridePredefKey(HKEY_CURRENT_USER, user);
  RegCloseKey(user);
  RegCloseKey(machine);
  RegCloseKey(classes);
}

platform::ProtectResult SandboxedDpapi::Protect(const std::vector<uint8_t>& data) {
  SandboxLift lift(sandbox_);
  return platform::Win32Dpapi().Protect(data);
}

platform::UnprotectResult SandboxedDpapi::Unprotect(const std::vector<uint8_t>& blob) {
  SandboxLift lift(sandbox_);
  return platform::Win32Dpapi().Unprotect(blob);
}

}  // namespace zn::test
