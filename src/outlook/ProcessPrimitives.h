#pragma once
// Is a program running, end it, close a window and wait for its program.

#include <cstdint>
#include <string_view>

#include "platform/ProcessControl.h"

namespace zn::outlook {

// A process matches when the file-name part of its program path, or the whole path, equals name
// (any letter case).
bool IsProcessRunning(platform::ProcessControl& control, std::u16string_view name);
// Ends every matching process; the success of the last termination, false when none ran.
bool KillProcessByName(platform::ProcessControl& control, std::u16string_view name);
// Sends WM_CLOSE (giving up after timeoutMs, or at once when the window hangs). When the window is
// still there: with terminate its process is ended; in both cases the call then waits up to
// timeoutMs for the process to end, handling window messages meanwhile.
void CloseWindowAndWait(platform::ProcessControl& control, platform::WindowId window, uint32_t timeoutMs,
                        bool terminate);

}  // namespace zn::outlook
