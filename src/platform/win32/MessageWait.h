#pragma once
// Waiting on the user-interface thread: the thread's window messages are dispatched meanwhile.

#include <windows.h>

#include <cstdint>

namespace zn::platform {

// Dispatches what is queued for this thread; false when WM_QUIT came (it is posted again for the
// caller's own loop).
bool DispatchPending();

// Waits for the handle (or only for time to pass when there is none) while dispatching messages;
// true when the handle was signalled.
bool WaitHandlingMessages(HANDLE handle, uint32_t timeoutMs);

}  // namespace zn::platform
