#pragma once
// Code in libraries that an installation brings: self-registration and the clean-up function a
// product hands its uninstaller.

#include <string_view>

namespace zn::platform {

class Libraries {
 public:
  virtual ~Libraries() = default;
  // Loads the library and calls DllRegisterServer (or DllUnregisterServer); false when the
  // library cannot be loaded or lacks the function.
  virtual bool CallServerRegistration(std::u16string_view library, bool registerServer) = 0;
  // Loads the library and calls the exported function, which takes the address of a one-byte
  // flag (false before the first call) and returns a one-byte boolean, again and again while it
  // returns true, handling window messages between the calls. False when it cannot be called.
  virtual bool RunCleanupFunction(std::u16string_view library, std::u16string_view function) = 0;
};

}  // namespace zn::platform
