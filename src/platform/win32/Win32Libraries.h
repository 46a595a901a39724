/*
 * Win32 adapter for Libraries: calls a DLL's server registration exports or a named cleanup
 * export.
 */
#pragma once
#include "platform/Libraries.h"

namespace zn::platform {

class Win32Libraries : public Libraries {
 public:
  bool CallServerRegistration(std::u16string_view library, bool registerServer) override;
  bool RunCleanupFunction(std::u16string_view library, std::u16string_view function) override;
};

}  // namespace zn::platform
