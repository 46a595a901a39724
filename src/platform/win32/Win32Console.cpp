#include "platform/win32/Win32Console.h"

#include <windows.h>

#include "platform/win32/Wide.h"
#include "text/Utf.h"

namespace zn::platform {

namespace {

void WriteTo(DWORD which, std::u16string_view text) {
  HANDLE h = GetStdHandle(which);
  if (h == INVALID_HANDLE_VALUE || h == nullptr) return;
  DWORD mode = 0, written = 0;
  if (GetConsoleMode(h, &mode)) {
    std::wstring w = Wide(text);
    WriteConsoleW(h, w.data(), static_cast<DWORD>(w.size()), &written, nullptr);
    return;
  }
  std::string bytes = text::ToUtf8(text);
  WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

void Win32Console::Out(std::u16string_view text) { WriteTo(STD_OUTPUT_HANDLE, text); }

void Win32Console::Err(std::u16string_view text) { WriteTo(STD_ERROR_HANDLE, text); }

std::u16string Win32Console::ReadLine() {
  HANDLE h = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0, got = 0;
  std::u16string line;
  if (GetConsoleMode(h, &mode)) {
    wchar_t c;
    while (ReadConsoleW(h, &c, 1, &got, nullptr) && got == 1 && c != L'\n') {
      if (c != L'\r') line.push_back(c);
    }
    return line;
  }
  std::string bytes;
  char c;
  while (ReadFile(h, &c, 1, &got, nullptr) && got == 1 && c != '\n') {
    if (c != '\r') bytes.push_back(c);
  }
  return text::FromUtf8(bytes);
}

}  // namespace zn::platform
