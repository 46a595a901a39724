#pragma once
// The running Windows: version, bitness, user, environment, command line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zn::platform {

// The scheduling class of this process, numbered as the setting "Priority" numbers them; the
// classes between these read as Normal.
enum class ProcessPriority { Normal = 0, Idle = 1, High = 2, Realtime = 3 };

struct OsVersion {
  uint32_t platformId = 2;  // 1: Windows 9x, 2: NT family
  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t build = 0;
  std::u16string servicePack;
};

class System {
 public:
  virtual ~System() = default;
  virtual OsVersion Version() = 0;
  // True for a 32-bit process on 64-bit Windows.
  virtual bool IsWow64() = 0;
  // Switches the WOW64 file-system redirection of the calling thread off (true) or back on.
  virtual bool SetFsRedirection(bool disable) = 0;
  virtual bool IsUserAdmin() = 0;
  // Whether the process token's groups list the local Administrators group (S-1-5-32-544),
  // whatever the group's attributes: a deny-only entry counts too. nullopt when the token cannot
  // be read.
  virtual std::optional<bool> TokenListsAdministrators() = 0;
  virtual std::u16string UserName() = 0;
  // Expands %VARIABLES%; nullopt when the expansion fails.
  virtual std::optional<std::u16string> ExpandEnvironment(std::u16string_view text) = 0;
  // The process's raw command line and program file.
  virtual std::u16string CommandLine() = 0;
  virtual std::u16string ProgramPath() = 0;
  virtual void Pause(uint32_t milliseconds) = 0;
  virtual ProcessPriority OwnPriority() = 0;
  virtual bool SetOwnPriority(ProcessPriority priority) = 0;
};

}  // namespace zn::platform
