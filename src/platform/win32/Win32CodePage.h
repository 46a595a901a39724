#pragma once
#include "platform/CodePage.h"

namespace zn::platform {

// The ANSI code page of the running system (CP_ACP).
class Win32CodePage : public CodePage {
 public:
  uint32_t Id() const override;
  std::u16string Decode(std::string_view bytes) const override;
  std::string Encode(std::u16string_view text, bool* lossless = nullptr) const override;
};

}  // namespace zn::platform
