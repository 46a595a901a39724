#pragma once
// Windows-1252 without the operating system, for native tests and fuzzing.

#include "platform/CodePage.h"

namespace zn::platform {

class Windows1252 : public CodePage {
 public:
  uint32_t Id() const override { return 1252; }
  std::u16string Decode(std::string_view bytes) const override;
  std::string Encode(std::u16string_view text, bool* lossless = nullptr) const override;
};

}  // namespace zn::platform
