#include "OutlookComRegistration.h"

#include <windows.h>

#include <stdexcept>

#include "doubles/outlookcom/OutlookComDouble.h"
#include "foundation/RegistryHelpers.h"
#include "platform/win32/Wide.h"
#include "support/ChildProcess.h"

namespace zn::test {
namespace {

constexpr char16_t kProgId[] = u"Outlook.Application";

std::u16string ClassId() {
  return platform::Narrow16(outlookcom::kClassId);
}

// The roots Windows reads classes from: the user's classes first, then the machine's. Wine reads
// only the machine's, where the double is registered.
constexpr int kClassRoots[] = {foundation::kRootCurrentUser, foundation::kRootLocalMachine};

std::u16string ClassesKey(std::u16string_view name) {
  return u"Software\\Classes\\" + std::u16string(name);
}

std::vector<RealKeysSetAside::Key> ClassKeys() {
  std::vector<RealKeysSetAside::Key> keys;
  for (int root : kClassRoots) {
    keys.push_back({root, ClassesKey(kProgId)});
    keys.push_back({root, ClassesKey(u"CLSID\\" + ClassId())});
  }
  return keys;
}

void SetString(HKEY root, const std::u16string& path, const wchar_t* name, const std::u16string& value) {
  const std::wstring wide = platform::Wide(value);
  if (RegSetKeyValueW(root, platform::Wide(path).c_str(), name, REG_SZ, wide.c_str(),
                      static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t))) != ERROR_SUCCESS)
    throw std::runtime_error("the class of the Outlook double could not be registered");
}

}  // namespace

OutlookComRegistration::OutlookComRegistration(Class registered) : keys_(ClassKeys()) {
  if (registered == kNone) return;
  const std::u16string server = ClassesKey(u"CLSID\\" + ClassId() + u"\\InprocServer32");
  SetString(HKEY_LOCAL_MACHINE, ClassesKey(kProgId) + u"\\CLSID", nullptr, ClassId());
  SetString(HKEY_LOCAL_MACHINE, server, nullptr,
            BuiltProgram(u"tests\\doubles\\OutlookCom\\OutlookComDouble.dll"));
  SetString(HKEY_LOCAL_MACHINE, server, L"ThreadingModel", u"Apartment");
}

}  // namespace zn::test
