#include "platform/win32/Win32CodePage.h"

#include <windows.h>

#include "platform/win32/Wide.h"

namespace zn::platform {

namespace {

// Empty when the conversion fails.
std::string Convert(UINT codePage, DWORD flags, const std::wstring& text, BOOL* usedDefault) {
  const int size = static_cast<int>(text.size());
  int n = WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, nullptr, usedDefault);
  if (n <= 0) return {};
  std::string out(n, '\0');
  n = WideCharToMultiByte(codePage, flags, text.data(), size, out.data(), n, nullptr, usedDefault);
  if (n <= 0) return {};
  out.resize(n);
  return out;
}

}  // namespace

Win32CodePage::Win32CodePage() : codePage_(GetACP()) {}

std::u16string Win32CodePage::Decode(std::string_view bytes) const {
  if (bytes.empty()) return {};
  int n = MultiByteToWideChar(codePage_, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  if (n <= 0) return {};
  std::wstring out(n, L'\0');
  MultiByteToWideChar(codePage_, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
  return Narrow16(out);
}

std::string Win32CodePage::Encode(std::u16string_view text, bool* lossless) const {
  if (lossless) *lossless = true;
  if (text.empty()) return {};
  const std::wstring w = Wide(text);
  BOOL usedDefault = FALSE;
  std::string out = Convert(codePage_, WC_NO_BEST_FIT_CHARS, w, &usedDefault);
  if (!out.empty()) {
    if (lossless) *lossless = !usedDefault;
    return out;
  }
  // UTF-8 (65001), GB18030 and a few others take neither flags nor a default character: convert
  // plainly and tell by the way back whether every character came through.
  out = Convert(codePage_, 0, w, nullptr);
  if (lossless) *lossless = !out.empty() && Decode(out) == text;
  return out;
}

}  // namespace zn::platform
