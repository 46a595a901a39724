#pragma once
#include "platform/CodePage.h"

namespace zn::platform {

// The ANSI code page of the running system (CP_ACP), or a given one. Windows may run with UTF-8
// (65001) as its ANSI code page.
class Win32CodePage : public CodePage {
 public:
  Win32CodePage();
  explicit Win32CodePage(uint32_t codePage) : codePage_(codePage) {}

  uint32_t Id() const override { return codePage_; }
  std::u16string Decode(std::string_view bytes) const override;
  std::string Encode(std::u16string_view text, bool* lossless = nullptr) const override;

 private:
  uint32_t codePage_;
};

}  // namespace zn::platform
