#pragma once
// The system's ANSI code page for 8-bit text files (Windows-1252 on a German system).

#include <cstdint>
#include <string>
#include <string_view>

namespace zn::platform {

class CodePage {
 public:
  virtual ~CodePage() = default;
  virtual uint32_t Id() const = 0;
  virtual std::u16string Decode(std::string_view bytes) const = 0;
  // Characters without a mapping become '?'; lossless (when given) tells whether every
  // character maps back to itself.
  virtual std::string Encode(std::u16string_view text, bool* lossless = nullptr) const = 0;
};

}  // namespace zn::platform
