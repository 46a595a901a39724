/*
 * Wraps late-bound IDispatch calls. AutomationArguments collects owned VARIANT arguments,
 * InvokeMember resolves a member name to a DISPID and invokes it, and ObjectProperty reads a
 * property and turns it into an owned IDispatch reference. Every failure comes back as text: the
 * object's exception description or the system's message for the HRESULT.
 */
#include "platform/win32/AutomationCall.h"

#include <oleauto.h>

#include "platform/win32/SystemErrorText.h"
#include "platform/win32/Wide.h"

namespace zn::platform {
namespace {

std::u16string BstrText(BSTR text) {
  // SysStringLen keeps the whole BSTR, including embedded nulls; a null BSTR reads as empty.
  return text ? Narrow16(std::wstring_view(text, SysStringLen(text))) : std::u16string();
}

// The text of an OLE exception (the description the object gave), and the exception's strings freed.
std::u16string ExceptionText(EXCEPINFO& exception) {
  // The deferred fill-in has to run before the description and scode are read.
  if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
  std::u16string text = BstrText(exception.bstrDescription);
  if (text.empty())
    text = SystemErrorText(static_cast<uint32_t>(exception.scode ? exception.scode : DISP_E_EXCEPTION));
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return text;
}

}  // namespace

AutomationArguments::~AutomationArguments() {
  for (VARIANTARG& argument : lastFirst_) VariantClear(&argument);
}

AutomationArguments& AutomationArguments::Text(std::u16string_view text) {
  VARIANTARG argument;
  VariantInit(&argument);
  argument.vt = VT_BSTR;
  argument.bstrVal = SysAllocStringLen(Wide(text).c_str(), static_cast<UINT>(text.size()));
  // Inserting at the front keeps the vector last-first: after Text(a).Flag(b) it holds [b, a], the
  // order Invoke expects.
  lastFirst_.insert(lastFirst_.begin(), argument);
  return *this;
}

AutomationArguments& AutomationArguments::Flag(bool value) {
  VARIANTARG argument;
  VariantInit(&argument);
  argument.vt = VT_BOOL;
  argument.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  lastFirst_.insert(lastFirst_.begin(), argument);
  return *this;
}

DISPPARAMS AutomationArguments::Params() {
  // The pointer into the vector stays valid only until the next Text or Flag call; no named
  // arguments are passed.
  return DISPPARAMS{lastFirst_.data(), nullptr, static_cast<UINT>(lastFirst_.size()), 0};
}

bool InvokeMember(IDispatch& object, const wchar_t* member, WORD kind, AutomationArguments& arguments,
                  VARIANT* result, std::u16string& error) {
  DISPID id = DISPID_UNKNOWN;
  LPOLESTR name = const_cast<LPOLESTR>(member);
  HRESULT hr = object.GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) {
    error = SystemErrorText(static_cast<uint32_t>(hr));
    return false;
  }
  DISPPARAMS params = arguments.Params();
  EXCEPINFO exception{};
  UINT wrongArgument = 0;
  hr = object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &params, result, &exception, &wrongArgument);
  // DISP_E_EXCEPTION is checked before FAILED because it also counts as a failure, but it carries
  // the object's own description.
  if (hr == DISP_E_EXCEPTION) {
    error = ExceptionText(exception);
    return false;
  }
  if (FAILED(hr)) {
    error = SystemErrorText(static_cast<uint32_t>(hr));
    return false;
  }
  return true;
}

DispatchRef ObjectProperty(IDispatch& object, const wchar_t* member, std::u16string& error) {
  VARIANT value;
  VariantInit(&value);
  AutomationArguments none;
  if (!InvokeMember(object, member, DISPATCH_PROPERTYGET, none, &value, error)) return nullptr;
  IDispatch* found = nullptr;
  HRESULT hr = E_NOINTERFACE;
  if ((value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) && value.punkVal)
    hr = value.punkVal->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&found));
  VariantClear(&value);
  if (FAILED(hr)) {
    error = SystemErrorText(static_cast<uint32_t>(hr));
    return nullptr;
  }
  return DispatchRef(found);
}

}  // namespace zn::platform
