/*
 * Keeps the UI thread responsive while it waits: WaitHandlingMessages wakes on the handle, on
 * queued input or at the deadline, and hands input to DispatchPending.
 */
#include "platform/win32/MessageWait.h"

namespace zn::platform {

bool DispatchPending() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return false;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return true;
}

bool WaitHandlingMessages(HANDLE handle, uint32_t timeoutMs) {
  ULONGLONG deadline = GetTickCount64() + timeoutMs;
  DWORD count = handle ? 1 : 0;
  for (;;) {
    ULONGLONG now = GetTickCount64();
    DWORD left = now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
    DWORD rc = MsgWaitForMultipleObjects(count, handle ? &handle : nullptr, FALSE, left, QS_ALLINPUT);
    if (handle && rc == WAIT_OBJECT_0) return true;
    // With no handle the count is zero, so index 0 means input arrived; if WM_QUIT arrives, the
    // wait ends with false.
    if (rc == WAIT_OBJECT_0 + count) {
      if (!DispatchPending()) return false;
      continue;
    }
    if (rc == WAIT_TIMEOUT || left == 0) return false;
    if (rc == WAIT_FAILED) return false;
  }
}

}  // namespace zn::platform
