#pragma once
// The progress of long archive work as one status line of the console: the current file,
// percentage, speed and time left, a few times a second.

#include <chrono>
#include <cstdint>
#include <string_view>

#include "platform/Console.h"

namespace zn::cli {

class ProgressLine {
 public:
  ProgressLine(platform::Console& console, char16_t decimalSeparator)
      : console_(console), decimalSeparator_(decimalSeparator) {}

  // done and total count the bytes of the whole operation; done going back starts a new one.
  void Update(std::u16string_view name, uint64_t done, uint64_t total);

 private:
  platform::Console& console_;
  char16_t decimalSeparator_;
  std::chrono::steady_clock::time_point started_{}, shown_{};
  uint64_t lastDone_ = 0;
};

}  // namespace zn::cli
