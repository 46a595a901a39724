/*
 * Shows message boxes owned by the calling thread's active window; Show returns the button id that
 * MessageBoxW reports.
 */
#include "platform/win32/Win32Prompter.h"

#include <windows.h>

#include "platform/win32/Wide.h"

namespace zn::platform {

int Win32Prompter::Show(const std::u16string& text, const std::u16string& caption, uint32_t flags) {
  return MessageBoxW(GetActiveWindow(), Wide(text).c_str(), Wide(caption).c_str(), flags);
}

void Win32Prompter::Note(const std::u16string& text) {
  // Note uses the title given at construction as its caption.
  MessageBoxW(GetActiveWindow(), Wide(text).c_str(), Wide(title_).c_str(), MB_OK);
}

}  // namespace zn::platform
