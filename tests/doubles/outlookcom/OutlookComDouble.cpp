// Outlook's application object for the tests: an in-process COM server whose Application has the
// property Session, a NameSpace with Logon, Logoff, AddStore and Session (itself again). Every call
// of the NameSpace is appended as a line to the file the environment names:
//   Logon "<profile>" "<password>" <ShowDialog> <NewSession>
//   Logoff
//   AddStore "<path>"
// (texts in quotation marks, flags as True or False, other kinds of argument as "(vt N)"). AddStore
// and Logon raise an OLE exception for the path or the profile the environment marks.
#include "OutlookComDouble.h"

#include <windows.h>
// after windows.h
#include <oleauto.h>

#include <string>
#include <vector>

namespace {

using namespace zn::test::outlookcom;

// Counts every live Automation object, the references COM holds on the factory, and LockServer
// locks.
LONG liveObjects = 0;  // objects and server locks; the DLL may be unloaded at zero

enum Member : DISPID { kSession = 1, kLogon, kLogoff, kAddStore };

std::wstring Environment(const wchar_t* name) {
  // 32768 characters is the largest size of an environment variable; a missing variable (0) or a
  // buffer too small (length not less than the size) both give an empty string.
  wchar_t value[32768];
  const DWORD length = GetEnvironmentVariableW(name, value, ARRAYSIZE(value));
  return length && length < ARRAYSIZE(value) ? std::wstring(value, length) : std::wstring();
}

void Record(const std::wstring& line) {
  // The path is read anew for each line, so a test can change or clear it between calls.
  const std::wstring path = Environment(kLogVariable);
  if (path.empty()) return;
  const std::wstring withEnd = line + L"\n";
  const int size = WideCharToMultiByte(CP_UTF8, 0, withEnd.data(), static_cast<int>(withEnd.size()), nullptr,
                                       0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, withEnd.data(), static_cast<int>(withEnd.size()), bytes.data(), size,
                      nullptr, nullptr);
  // Opens for appending, creating the file when it is missing; a file that cannot be opened drops
  // the line.
  HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// The arguments of a call in the order of their declaration (Invoke hands them over last first).
std::vector<const VARIANTARG*> InOrder(const DISPPARAMS& params) {
  std::vector<const VARIANTARG*> arguments;
  // rgvarg holds the last argument first; with cArgs 2 the result is rgvarg[1] then rgvarg[0].
  for (UINT i = params.cArgs; i > 0; --i) arguments.push_back(&params.rgvarg[i - 1]);
  return arguments;
}

std::wstring Text(const VARIANTARG& argument) {
  // Anything but a non-null BSTR counts as empty text.
  return argument.vt == VT_BSTR && argument.bstrVal
             ? std::wstring(argument.bstrVal, SysStringLen(argument.bstrVal))
             : std::wstring();
}

std::wstring Shown(const VARIANTARG& argument) {
  if (argument.vt == VT_BSTR) return L"\"" + Text(argument) + L"\"";
  // Any nonzero boolVal, such as VARIANT_TRUE (-1), is shown as True.
  if (argument.vt == VT_BOOL) return argument.boolVal ? L"True" : L"False";
  return L"(vt " + std::to_wstring(argument.vt) + L")";
}

// Fills EXCEPINFO only when the caller passed one; the BSTRs allocated here then belong to the
// caller. DISP_E_EXCEPTION tells the caller to read it.
HRESULT Raise(EXCEPINFO* exception, const std::wstring& description) {
  if (exception) {
    *exception = EXCEPINFO{};
    exception->bstrSource = SysAllocString(L"Outlook");
    exception->bstrDescription = SysAllocStringLen(description.data(), static_cast<UINT>(description.size()));
    exception->scode = E_FAIL;
  }
  return DISP_E_EXCEPTION;
}

// IUnknown and IDispatch of an object whose members are looked up by name in a fixed table.
class Automation : public IDispatch {
 public:
  // Each object counts in liveObjects, so DllCanUnloadNow answers S_FALSE while any object lives.
  Automation() { InterlockedIncrement(&liveObjects); }
  virtual ~Automation() { InterlockedDecrement(&liveObjects); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IDispatch)) return E_NOINTERFACE;
    *out = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    // The destructor is virtual, so deleting through Automation also runs Application's destructor
    // and releases its NameSpace.
    if (!left) delete this;
    return static_cast<ULONG>(left);
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    // The member, then the names of its parameters, which are not known here.
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    // Only the first name is matched, without regard to case. When parameter names are also asked
    // for, they stay unknown and the call returns DISP_E_UNKNOWNNAME even though the member's id
    // is filled in.
    for (const auto& [name, id] : Members())
      if (count && lstrcmpiW(names[0], name) == 0) ids[0] = id;
    return count == 1 && ids[0] != DISPID_UNKNOWN ? S_OK : DISP_E_UNKNOWNNAME;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* exception, UINT*) override {
    // Both a missing DISPPARAMS and any named argument are rejected the same way.
    if (!params || params->cNamedArgs) return DISP_E_NONAMEDARGS;
    if (result) VariantInit(result);
    return Call(id, kind, InOrder(*params), result, exception);
  }

 protected:
  struct NamedMember {
    const wchar_t* name;
    DISPID id;
  };
  virtual std::vector<NamedMember> Members() const = 0;
  virtual HRESULT Call(DISPID id, WORD kind, const std::vector<const VARIANTARG*>& arguments, VARIANT* result,
                       EXCEPINFO* exception) = 0;

  // The object itself as the value of a property.
  HRESULT ReturnObject(IDispatch* object, VARIANT* result) {
    if (!result) return S_OK;
    object->AddRef();
    result->vt = VT_DISPATCH;
    result->pdispVal = object;
    return S_OK;
  }

 private:
  // Starts at 1 for the creator, who must Release that first reference.
  LONG references_ = 1;
};

class NameSpace : public Automation {
 protected:
  std::vector<NamedMember> Members() const override {
    return {{L"Session", kSession}, {L"Logon", kLogon}, {L"Logoff", kLogoff}, {L"AddStore", kAddStore}};
  }

  HRESULT Call(DISPID id, WORD kind, const std::vector<const VARIANTARG*>& arguments, VARIANT* result,
               EXCEPINFO* exception) override {
    // Session is only a property; it hands back the same NameSpace, which is what makes
    // Session.Session work.
    if (id == kSession) {
      if (!(kind & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
      return ReturnObject(this, result);
    }
    // Logon, Logoff and AddStore must be called as methods.
    if (!(kind & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    switch (id) {
      case kLogon:
        return Logon(arguments, exception);
      case kLogoff:
        Record(L"Logoff");
        return S_OK;
      case kAddStore:
        return AddStore(arguments, exception);
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
  }

 private:
  static HRESULT Logon(const std::vector<const VARIANTARG*>& arguments, EXCEPINFO* exception) {
    std::wstring line = L"Logon";
    for (const VARIANTARG* argument : arguments) line += L" " + Shown(*argument);
    Record(line);
    const std::wstring refused = Environment(kRefusedProfileVariable);
    // The profile is the first argument; if that is not a string, it counts as empty.
    const std::wstring profile = arguments.empty() ? std::wstring() : Text(*arguments[0]);
    // The line is recorded before the check, so refused logons appear in the log as well.
    if (!refused.empty() && profile == refused) return Raise(exception, kRefusedProfileText + profile);
    return S_OK;
  }

  static HRESULT AddStore(const std::vector<const VARIANTARG*>& arguments, EXCEPINFO* exception) {
    // A wrong count or type is rejected before recording, so such calls leave no line in the log.
    if (arguments.size() != 1) return DISP_E_BADPARAMCOUNT;
    if (arguments[0]->vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
    const std::wstring path = Text(*arguments[0]);
    Record(L"AddStore " + Shown(*arguments[0]));
    const std::wstring marker = Environment(kRefusedStoreVariable);
    // The refusal matches any path that contains the marker text, not only a path equal to it.
    if (!marker.empty() && path.find(marker) != std::wstring::npos)
      return Raise(exception, kRefusedStoreText + path);
    return S_OK;
  }
};

class Application : public Automation {
 public:
  // Gives up the one reference to the NameSpace that this Application holds from its construction.
  ~Application() override { nameSpace_->Release(); }

 protected:
  std::vector<NamedMember> Members() const override { return {{L"Session", kSession}}; }

  HRESULT Call(DISPID id, WORD kind, const std::vector<const VARIANTARG*>&, VARIANT* result,
               EXCEPINFO*) override {
    if (id != kSession || !(kind & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
    // Each Session get adds a reference for the caller, so the NameSpace can outlive its
    // Application.
    return ReturnObject(nameSpace_, result);
  }

 private:
  NameSpace* nameSpace_ = new NameSpace;
};

class Factory : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory)) return E_NOINTERFACE;
    *out = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  // One factory for the life of the DLL; it counts as a lock while COM holds it.
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&liveObjects)); }
  ULONG STDMETHODCALLTYPE Release() override {
    return static_cast<ULONG>(InterlockedDecrement(&liveObjects));
  }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    // The Application starts with one reference. QueryInterface adds the caller's, and Release
    // drops the creator's, so an object whose interface was refused is deleted right away.
    auto* application = new Application;
    const HRESULT hr = application->QueryInterface(iid, out);
    application->Release();
    return hr;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    // Server locks share the counter with the objects.
    if (lock)
      InterlockedIncrement(&liveObjects);
    else
      InterlockedDecrement(&liveObjects);
    return S_OK;
  }
};

Factory factory;

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  CLSID own;
  if (!out) return E_POINTER;
  *out = nullptr;
  // Only the class id in kClassId is served; it is parsed from its text form on each call.
  if (FAILED(CLSIDFromString(kClassId, &own)) || !IsEqualCLSID(clsid, own)) return CLASS_E_CLASSNOTAVAILABLE;
  return factory.QueryInterface(iid, out);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
  // Zero means no object, factory reference or server lock is left.
  return liveObjects == 0 ? S_OK : S_FALSE;
}
