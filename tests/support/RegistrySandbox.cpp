/*
 * Gives each test process private registry roots: a key below the real HKEY_CURRENT_USER is
 * created per sandbox, it gets three subkeys, and this process's HKEY_CURRENT_USER,
 * HKEY_LOCAL_MACHINE and HKEY_CLASSES_ROOT are pointed at them until the destructor points them
 * back and deletes the whole key.
 */
#include "support/RegistrySandbox.h"

#include <windows.h>

#include <atomic>
#include <stdexcept>

#include "platform/win32/Wide.h"

namespace zn::test {

namespace {

// Opens the key, creating it when absent, below whatever HKEY_CURRENT_USER means at the time of
// the call, which is why all three subkeys are created before any root is overridden.
HKEY CreateSandboxKey(const std::wstring& path) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    throw std::runtime_error("cannot create the registry sandbox");
  }
  return key;
}

}  // namespace

RegistrySandbox::RegistrySandbox() {
  static std::atomic<int> counter{0};
  // The name holds the process id and a per-process counter, so the third sandbox of process 1234
  // lives at Software\ZentrovaTests\1234-2.
  std::wstring base = L"Software\\ZentrovaTests\\" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                      std::to_wstring(counter++);
  path_ = platform::Narrow16(base);
  // A test process that was killed left its sandbox behind, and process ids come round again.
  RegDeleteTreeW(HKEY_CURRENT_USER, base.c_str());
  HKEY user = CreateSandboxKey(base + L"\\HKCU");
  HKEY machine = CreateSandboxKey(base + L"\\HKLM");
  HKEY classes = CreateSandboxKey(base + L"\\HKCR");
  // HKEY_CURRENT_USER is overridden last because the sandbox itself lives in the real one; with &&
  // a failed override skips the ones after it.
  bool ok = RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine) == ERROR_SUCCESS &&
            RegOverridePredefKey(HKEY_CLASSES_ROOT, classes) == ERROR_SUCCESS &&
            RegOverridePredefKey(HKEY_CURRENT_USER, user) == ERROR_SUCCESS;
  // The override holds its own reference to each key, so these handles can be closed here.
  RegCloseKey(user);
  RegCloseKey(machine);
  RegCloseKey(classes);
  if (!ok) throw std::runtime_error("RegOverridePredefKey failed");
}

RegistrySandbox::~RegistrySandbox() {
  // The real HKEY_CURRENT_USER must be back before the delete, since the sandbox tree lives there
  // and not in the redirected root.
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
  RegDeleteTreeW(HKEY_CURRENT_USER, platform::Wide(path_).c_str());
}

}  // namespace zn::test
