/*
 * Keeps display and system awake while on; off returns to ES_CONTINUOUS alone.
 */
#include "platform/win32/Win32KeepAwake.h"

#include <windows.h>

namespace zn::platform {

void Win32KeepAwake::StayAwake(bool on) {
  SetThreadExecutionState(on ? ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED : ES_CONTINUOUS);
}

}  // namespace zn::platform
