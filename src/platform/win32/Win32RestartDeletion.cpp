/*
 * Schedules a file for deletion at the next system restart, by calling MoveFileExW with no
 * destination.
 */
#include "platform/win32/Win32RestartDeletion.h"

#include <windows.h>

#include "platform/win32/Wide.h"

namespace zn::platform {

bool Win32RestartDeletion::DeleteAtRestart(std::u16string_view path) {
  return MoveFileExW(Wide(path).c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) != 0;
}

}  // namespace zn::platform
