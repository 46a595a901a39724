/*
 * Console port over the Win32 standard handles, with one status line that is written over in
 * place.
 */
#pragma once
#include "platform/Console.h"

namespace zn::platform {

class Win32Console : public Console {
 public:
  void Out(std::u16string_view text) override;
  void Err(std::u16string_view text) override;
  std::u16string ReadLine() override;
  void Status(std::u16string_view line) override;

 private:
  void ClearStatus();
  // Characters the status line now occupies; zero when none is shown.
  size_t statusLength_ = 0;
};

}  // namespace zn::platform
