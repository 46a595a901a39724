/*
 * Prepares the process and the thread for windows in the constructor and undoes the COM start in
 * the destructor; ScreenDpi reads the screen's vertical resolution.
 */
#include "ui/UiSession.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

namespace zn::ui {

UiSession::UiSession() {
  SetProcessDPIAware();
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_DATE_CLASSES |
                                                      ICC_STANDARD_CLASSES | ICC_LINK_CLASS |
                                                      ICC_BAR_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  // Only a successful start is paired with CoUninitialize; a failed one leaves COM alone.
  comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

UiSession::~UiSession() {
  if (comStarted_) CoUninitialize();
}

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // Falls back to 96 when the device reports no usable value.
  return dpi > 0 ? dpi : 96;
}

}  // namespace zn::ui
