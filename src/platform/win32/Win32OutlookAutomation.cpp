/*
 * Drives Outlook through late-bound COM automation. Logon joins COM on the calling thread, creates
 * the application object from its ProgID and takes its Session namespace. It then logs off any
 * earlier logon and logs on to the named profile. The resulting session owns the apartment and
 * both objects, and it logs off when destroyed. Available only checks that the ProgID is
 * registered.
 */
#include "platform/win32/Win32OutlookAutomation.h"

#include <windows.h>
// after windows.h
#include <objbase.h>

#include "platform/win32/AutomationCall.h"
#include "platform/win32/SystemErrorText.h"

namespace zn::platform {
namespace {

constexpr wchar_t kProgId[] = L"Outlook.Application";

// COM on this thread as a single-threaded apartment, as a window's thread needs it. A thread that
// already has COM keeps it; only a start of our own is undone at the end.
class ComApartment {
 public:
  // joined_ is true for S_OK and for S_FALSE (COM already started the same way), both of which
  // need a matching CoUninitialize. A thread already in another apartment model fails here and is
  // left alone.
  ComApartment() : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComApartment() {
    if (joined_) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool joined_;
};

class Win32OutlookSession : public OutlookSession {
 public:
  Win32OutlookSession(std::unique_ptr<ComApartment> apartment, DispatchRef application, DispatchRef nameSpace)
      : apartment_(std::move(apartment)),
        application_(std::move(application)),
        nameSpace_(std::move(nameSpace)) {}

  ~Win32OutlookSession() override {
    AutomationArguments none;
    std::u16string ignored;
    // The Logoff result is discarded; the session is torn down either way.
    InvokeMember(*nameSpace_, L"Logoff", DISPATCH_METHOD, none, nullptr, ignored);
  }

  bool AddStore(std::u16string_view path, std::u16string& error) override {
    AutomationArguments arguments;
    arguments.Text(path);
    return InvokeMember(*nameSpace_, L"AddStore", DISPATCH_METHOD, arguments, nullptr, error);
  }

 private:
  // Released in reverse order: the objects first, COM last.
  std::unique_ptr<ComApartment> apartment_;
  DispatchRef application_;
  DispatchRef nameSpace_;
};

}  // namespace

bool Win32OutlookAutomation::Available() {
  ComApartment apartment;
  CLSID id;
  return SUCCEEDED(CLSIDFromProgID(kProgId, &id));
}

std::unique_ptr<OutlookSession> Win32OutlookAutomation::Logon(std::u16string_view profile,
                                                              std::u16string& error) {
  auto apartment = std::make_unique<ComApartment>();
  CLSID id;
  HRESULT hr = CLSIDFromProgID(kProgId, &id);
  IDispatch* created = nullptr;
  if (SUCCEEDED(hr))
    hr = CoCreateInstance(id, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER, IID_IDispatch,
                          reinterpret_cast<void**>(&created));
  if (FAILED(hr)) {
    // The failing HRESULT, from either the ProgID lookup or the creation, is turned into text.
    error = SystemErrorText(static_cast<uint32_t>(hr));
    return nullptr;
  }
  DispatchRef application(created);
  DispatchRef nameSpace = ObjectProperty(*application, L"Session", error);
  if (!nameSpace) return nullptr;
  AutomationArguments none;
  // Logoff runs before Logon; if Logoff fails, no logon is attempted.
  if (!InvokeMember(*nameSpace, L"Logoff", DISPATCH_METHOD, none, nullptr, error)) return nullptr;
  AutomationArguments logon;
  // The arguments are, in order: the profile, an empty password, ShowDialog false and NewSession
  // false, as NameSpace.Logon takes them.
  logon.Text(profile).Text(u"").Flag(false).Flag(false);
  if (!InvokeMember(*nameSpace, L"Logon", DISPATCH_METHOD, logon, nullptr, error)) return nullptr;
  return std::make_unique<Win32OutlookSession>(std::move(apartment), std::move(application),
                                               std::move(nameSpace));
}

}  // namespace zn::platform
