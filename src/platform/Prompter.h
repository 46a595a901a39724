#pragma once
// The message box service: every question and message of the program goes through it, so that
// tests can read the exact text, caption, icon and buttons and answer in place of a user.

#include <cstdint>
#include <string>

namespace zn::platform {

// Windows message-box flags and results used by the program.
inline constexpr uint32_t kMbOk = 0x0, kMbOkCancel = 0x1, kMbAbortRetryIgnore = 0x2, kMbYesNoCancel = 0x3,
                          kMbYesNo = 0x4, kMbRetryCancel = 0x5;
inline constexpr uint32_t kMbIconHand = 0x10, kMbIconQuestion = 0x20, kMbIconExclamation = 0x30,
                          kMbIconInformation = 0x40;
inline constexpr uint32_t kMbSetForeground = 0x10000;
inline constexpr int kIdOk = 1, kIdCancel = 2, kIdAbort = 3, kIdRetry = 4, kIdIgnore = 5, kIdYes = 6, kIdNo = 7;

class Prompter {
 public:
  virtual ~Prompter() = default;
  // A message box owned by the active window; returns the button identifier (kIdOk ...).
  virtual int Show(const std::u16string& text, const std::u16string& caption, uint32_t flags) = 0;
  // A short note with one OK button and the application title as caption.
  virtual void Note(const std::u16string& text) = 0;
};

}  // namespace zn::platform
