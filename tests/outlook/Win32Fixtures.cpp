#include "Win32Fixtures.h"

#include <windows.h>

#include <dpapi.h>

#include <stdexcept>

#include "foundation/RegistryHelpers.h"
#include "foundation/regfile/RegCopyKey.h"
#include "outlook/InstallationProbes.h"
#include "outlook/OfficeKeys.h"
#include "outlook/ProfileLayout.h"
#include "platform/win32/Wide.h"
#include "platform/win32/Win32Dpapi.h"
#include "platform/win32/Win32Platform.h"
#include "support/ChildProcess.h"
#include "text/Numbers.h"

namespace zn::test {

void InstallOutlookWithProfile(platform::Registry& registry, platform::System& system,
                               const std::vector<FixturePst>& files, std::u16string_view profileName) {
  foundation::RegistryHelpers reg(registry, system);
  reg.WriteString(foundation::kRootLocalMachine, outlook::ProbeKey(1), u"", OutlookDouble(16));
  reg.WriteString(foundation::kRootCurrentUser, outlook::OutlookKey(u"16"), u"DefaultProfile", profileName);
  ProfileFixture profile(registry, outlook::KeyPath(outlook::ProfilesRoot(u"16"), profileName));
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

namespace {

std::pair<std::u16string, std::u16string> ParentAndName(const std::u16string& path) {
  const size_t slash = path.rfind(u'\\');
  return {path.substr(0, slash), path.substr(slash + 1)};
}

// Moves parent\name to destination\name below the root; destination is created first.
bool MoveKey(int root, const std::u16string& parent, const std::u16string& name,
             const std::u16string& destination) {
  platform::Platform& real = platform::Win32Platform();
  foundation::RegistryHelpers reg(real.registry, real.system);
  reg.CreateKey(root, destination);
  const bool moved = foundation::RegCopyKey(real.registry, real.codePage, root, parent, destination, true,
                                            name) == foundation::kRegCopyDone;
  if (moved) reg.DeleteKeyTree(root, parent + u"\\" + name);
  return moved;
}

}  // namespace

RealKeysSetAside::RealKeysSetAside(std::vector<Key> keys)
    : keys_(std::move(keys)),
      holding_(u"Software\\Zentrova test keys held by " +
               text::IntText(static_cast<int>(GetCurrentProcessId()))) {
  platform::Platform& real = platform::Win32Platform();
  foundation::RegistryHelpers reg(real.registry, real.system);
  for (size_t i = 0; i < keys_.size(); ++i) {
    const auto& [root, path] = keys_[i];
    bool held = false;
    if (reg.KeyExists(root, path)) {
      const auto [parent, name] = ParentAndName(path);
      held = MoveKey(root, parent, name, HoldingKey(i));
      if (!held) throw std::runtime_error("the key of the prefix could not be set aside");
    }
    held_.push_back(held);
  }
}

RealKeysSetAside::~RealKeysSetAside() {
  platform::Platform& real = platform::Win32Platform();
  foundation::RegistryHelpers reg(real.registry, real.system);
  for (const auto& [root, path] : keys_) reg.DeleteKeyTree(root, path);
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (!held_[i]) continue;
    const auto& [root, path] = keys_[i];
    const auto [parent, name] = ParentAndName(path);
    MoveKey(root, HoldingKey(i), name, parent);
  }
  for (int root : {foundation::kRootCurrentUser, foundation::kRootLocalMachine})
    reg.DeleteKeyTree(root, holding_);
}

std::u16string RealKeysSetAside::HoldingKey(size_t index) const {
  return holding_ + u"\\" + text::IntText(static_cast<int>(index));
}

void WriteOversizedFile(const std::u16string& path) {
  const std::u16string folder = path.substr(0, path.rfind(u'\\') + 1);
  LARGE_INTEGER size;
  size.QuadPart = static_cast<LONGLONG>(4 * platform::Win32Platform().volumes.FreeBytes(folder));
  HANDLE file = CreateFileW(platform::Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  const bool written = file != INVALID_HANDLE_VALUE && size.QuadPart > 0 &&
                       SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  if (!written) throw std::runtime_error("the oversized file could not be made");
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
