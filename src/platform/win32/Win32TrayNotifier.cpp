/*
 * Shows balloon notifications from a notification-area icon. The icon is tied to a hidden STATIC
 * window created on first use. AddIcon adds the icon once, Notify sends each balloon as a
 * modification of it, and the destructor removes the icon before destroying the window.
 */
#include "platform/win32/Win32TrayNotifier.h"

#include <windows.h>
// after windows.h
#include <shellapi.h>

#include <algorithm>

#include "platform/win32/Wide.h"

namespace zn::platform {
namespace {

// Together with the owning window, this id names the icon in every Shell_NotifyIconW call.
constexpr UINT kIconId = 1;

template <size_t N>
void CopyInto(wchar_t (&target)[N], std::u16string_view text) {
  // Text is cut to N - 1 units so the terminator always fits; a 128-element tip holds at most 127.
  const std::wstring wide = Wide(text.substr(0, N - 1));
  std::copy(wide.begin(), wide.end(), target);
  target[wide.size()] = L'\0';
}

NOTIFYICONDATAW IconData(HWND window) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof(data);
  data.hWnd = window;
  data.uID = kIconId;
  return data;
}

}  // namespace

Win32TrayNotifier::~Win32TrayNotifier() {
  HWND window = static_cast<HWND>(window_);
  if (iconAdded_) {
    NOTIFYICONDATAW data = IconData(window);
    Shell_NotifyIconW(NIM_DELETE, &data);
  }
  if (window) DestroyWindow(window);
}

bool Win32TrayNotifier::AddIcon() {
  if (iconAdded_) return true;
  if (!window_)
    window_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  if (!window_) return false;
  NOTIFYICONDATAW data = IconData(static_cast<HWND>(window_));
  data.uFlags = NIF_ICON | NIF_TIP;
  // Uses icon resource 1 of the program file, or the stock application icon when that resource is
  // absent.
  data.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
  if (!data.hIcon) data.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  CopyInto(data.szTip, u"Zentrova");
  iconAdded_ = Shell_NotifyIconW(NIM_ADD, &data);
  return iconAdded_;
}

bool Win32TrayNotifier::Notify(std::u16string_view title, std::u16string_view text) {
  if (!AddIcon()) return false;
  NOTIFYICONDATAW data = IconData(static_cast<HWND>(window_));
  data.uFlags = NIF_INFO;
  data.dwInfoFlags = NIIF_INFO | NIIF_NOSOUND;
  CopyInto(data.szInfoTitle, title);
  CopyInto(data.szInfo, text);
  return Shell_NotifyIconW(NIM_MODIFY, &data);
}

}  // namespace zn::platform
