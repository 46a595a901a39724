/*
 * Creates and removes the real-registry key behind RealTestKey. The constructor chooses a path
 * unique per process and per instance and clears anything already there; the destructor deletes
 * the whole tree below it.
 */
#include "regfile/RealTestKey.h"

#include <windows.h>

#include <atomic>

#include "platform/win32/Wide.h"

namespace zn::test {

namespace {

HKEY RootHandle(platform::RegRoot root) {
  return root == platform::RegRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

}  // namespace

RealTestKey::RealTestKey(std::u16string_view purpose, platform::RegRoot root) : root_(root) {
  // Shared by all instances and atomic, so keys made concurrently get distinct numbers. For
  // example, purpose "Export" in process 1234 gives "Software\ZentrovaTests\Export-1234-0" first.
  static std::atomic<int> counter{0};
  path_ = u"Software\\ZentrovaTests\\" + std::u16string(purpose) + u"-" +
          platform::Narrow16(std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++));
  // Removes a leftover tree from an earlier run that had the same process id.
  RegDeleteTreeW(RootHandle(root_), platform::Wide(path_).c_str());
}

RealTestKey::~RealTestKey() {
  // Deletes the key with everything below it, whatever the test left there.
  RegDeleteTreeW(RootHandle(root_), platform::Wide(path_).c_str());
}

}  // namespace zn::test
