/*
 * Looks up the system's message for an error number, trimmed of its trailing line break. When the
 * system has none, it falls back to a generic text with the number.
 */
#include "platform/win32/SystemErrorText.h"

#include <windows.h>

#include <cwchar>

#include "platform/win32/Wide.h"
#include "text/Trim.h"

namespace zn::platform {

std::u16string SystemErrorText(uint32_t error) {
  wchar_t* buffer = nullptr;
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::u16string message = length ? text::Trim(Narrow16(std::wstring_view(buffer, length))) : u"";
  if (buffer) LocalFree(buffer);
  if (message.empty()) {
    // Error values with the severity bit (HRESULTs) are known by their hexadecimal form.
    wchar_t number[16];
    // A value with the top bit set prints as eight hex digits, for example 0x8000FFFF; others
    // print in decimal.
    swprintf(number, 16, (error & 0x80000000u) ? L"0x%08X" : L"%u", static_cast<unsigned>(error));
    message = u"Systemfehler " + Narrow16(number);
  }
  return message;
}

}  // namespace zn::platform
