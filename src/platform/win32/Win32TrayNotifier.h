#pragma once
#include "platform/Notifier.h"

namespace zn::platform {

// A balloon of the program's icon in the notification area; the icon stays while the notifier
// lives. Without sound.
class Win32TrayNotifier : public Notifier {
 public:
  Win32TrayNotifier() = default;
  ~Win32TrayNotifier() override;
  Win32TrayNotifier(const Win32TrayNotifier&) = delete;
  Win32TrayNotifier& operator=(const Win32TrayNotifier&) = delete;

  bool Notify(std::u16string_view title, std::u16string_view text) override;

 private:
  bool AddIcon();
  void* window_ = nullptr;  // HWND of the hidden window that owns the icon
  bool iconAdded_ = false;
};

}  // namespace zn::platform
