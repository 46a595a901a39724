#pragma once
// Text output of the console programs: UTF-16 to a console window, UTF-8 when redirected.

#include <string>
#include <string_view>

namespace zn::platform {

class Console {
 public:
  virtual ~Console() = default;
  virtual void Out(std::u16string_view text) = 0;
  virtual void Err(std::u16string_view text) = 0;
  // One line from standard input without its line end; empty at end of input.
  virtual std::u16string ReadLine() = 0;
  // A line that stands until the next one or the next output replaces it (a progress line); only
  // in a console window, nothing when the output is redirected.
  virtual void Status(std::u16string_view line) { (void)line; }
};

}  // namespace zn::platform
