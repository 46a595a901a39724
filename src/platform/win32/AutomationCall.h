#pragma once
// Late-bound calls on an automation object (IDispatch): the member is looked up by its name, the
// arguments are given in the order the member declares them, and a failure comes back as text.

#include <windows.h>
// after windows.h
#include <oaidl.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zn::platform {

struct ComRelease {
  void operator()(IUnknown* object) const { object->Release(); }
};
using DispatchRef = std::unique_ptr<IDispatch, ComRelease>;

// The arguments of one call; the texts are owned and freed with the object.
class AutomationArguments {
 public:
  AutomationArguments() = default;
  ~AutomationArguments();
  AutomationArguments(const AutomationArguments&) = delete;
  AutomationArguments& operator=(const AutomationArguments&) = delete;

  AutomationArguments& Text(std::u16string_view text);
  AutomationArguments& Flag(bool value);
  // IDispatch::Invoke takes the arguments from the last to the first.
  DISPPARAMS Params();

 private:
  std::vector<VARIANTARG> lastFirst_;
};

// Calls the member (kind DISPATCH_METHOD or DISPATCH_PROPERTYGET); result may be null. False when
// the call failed; error then holds the object's exception text or the system's text for the error.
bool InvokeMember(IDispatch& object, const wchar_t* member, WORD kind, AutomationArguments& arguments,
                  VARIANT* result, std::u16string& error);

// A property whose value is an automation object; null when it could not be read.
DispatchRef ObjectProperty(IDispatch& object, const wchar_t* member, std::u16string& error);

}  // namespace zn::platform
