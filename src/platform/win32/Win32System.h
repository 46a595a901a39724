/*
 * Declares the Win32 System implementation: version, WOW64 handling, administrator checks, user
 * and process facts, environment expansion, pausing and priority.
 */
#pragma once
#include "platform/System.h"

namespace zn::platform {

class Win32System : public System {
 public:
  OsVersion Version() override;
  bool IsWow64() override;
  bool SetFsRedirection(bool disable) override;
  bool IsUserAdmin() override;
  std::optional<bool> TokenListsAdministrators() override;
  std::u16string UserName() override;
  std::optional<std::u16string> ExpandEnvironment(std::u16string_view text) override;
  std::u16string CommandLine() override;
  std::u16string ProgramPath() override;
  void Pause(uint32_t milliseconds) override;
  ProcessPriority OwnPriority() override;
  bool SetOwnPriority(ProcessPriority priority) override;
};

}  // namespace zn::platform
