/*
 * Writes program text to the standard handles and keeps a single status line that later output
 * overwrites. Status draws that line over itself with a carriage return, and Out and Err erase it
 * first so that normal text starts on a clean line. ReadLine reads one line from standard input,
 * whether it is a console or redirected.
 */
#include "platform/win32/Win32Console.h"

#include <windows.h>

#include <string>

#include "platform/win32/Wide.h"
#include "text/Utf.h"

namespace zn::platform {

namespace {

void WriteTo(DWORD which, std::u16string_view text) {
  HANDLE h = GetStdHandle(which);
  if (h == INVALID_HANDLE_VALUE || h == nullptr) return;
  DWORD mode = 0, written = 0;
  // A real console takes UTF-16 directly; a redirected handle gets UTF-8 bytes instead.
  if (GetConsoleMode(h, &mode)) {
    std::wstring w = Wide(text);
    WriteConsoleW(h, w.data(), static_cast<DWORD>(w.size()), &written, nullptr);
    return;
  }
  std::string bytes = text::ToUtf8(text);
  WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

void Win32Console::Out(std::u16string_view text) {
  ClearStatus();
  WriteTo(STD_OUTPUT_HANDLE, text);
}

void Win32Console::Err(std::u16string_view text) {
  ClearStatus();
  WriteTo(STD_ERROR_HANDLE, text);
}

// Written over itself with a carriage return, cut to the window's width so that it never wraps.
void Win32Console::Status(std::u16string_view line) {
  HANDLE h = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (h == INVALID_HANDLE_VALUE || h == nullptr || !GetConsoleScreenBufferInfo(h, &info)) return;
  const size_t width = info.dwSize.X > 1 ? static_cast<size_t>(info.dwSize.X) - 1 : 79;
  std::u16string shown(line.substr(0, width));
  const size_t length = shown.size();
  // Spaces cover what a longer previous status left behind: 10 characters followed by 6 get 4
  // spaces, and statusLength_ then keeps the unpadded 6.
  if (length < statusLength_) shown.append(statusLength_ - length, u' ');
  WriteTo(STD_OUTPUT_HANDLE, u"\r" + shown);
  statusLength_ = length;
}

void Win32Console::ClearStatus() {
  if (statusLength_ == 0) return;
  WriteTo(STD_OUTPUT_HANDLE, u"\r" + std::u16string(statusLength_, u' ') + u"\r");
  statusLength_ = 0;
}

std::u16string Win32Console::ReadLine() {
  HANDLE h = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0, got = 0;
  std::u16string line;
  if (GetConsoleMode(h, &mode)) {
    wchar_t c;
    // Reads one character at a time up to the line feed, dropping carriage returns.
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
