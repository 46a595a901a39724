#include "platform/win32/Win32CodePage.h"

#include <windows.h>

#include "platform/win32/Wide.h"

namespace zn::platform {

uint32_t Win32CodePage::Id() const { return GetACP(); }

std::u16string Win32CodePage::Decode(std::string_view bytes) const {
  if (bytes.empty()) return {};
  int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring out(n, L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
  return Narrow16(out);
}

std::string Win32CodePage::Encode(std::u16string_view text, bool* lossless) const {
  if (lossless) *lossless = true;
  if (text.empty()) return {};
  std::wstring w = Wide(text);
  BOOL usedDefault = FALSE;
  int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w.data(), static_cast<int>(w.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w.data(), static_cast<int>(w.size()), out.data(), n, nullptr,
                      &usedDefault);
  if (lossless) *lossless = !usedDefault;
  return out;
}

}  // namespace zn::platform
