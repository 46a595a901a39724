#pragma once
// A printer that keeps what it was given and answers with a chosen outcome.

#include <string>
#include <vector>

#include "platform/Printer.h"

namespace zn::test {

class RecordingPrinter : public platform::Printer {
 public:
  explicit RecordingPrinter(platform::PrintOutcome outcome = platform::PrintOutcome::Printed)
      : outcome_(outcome) {}
  platform::PrintOutcome PrintText(std::u16string_view, std::u16string_view text) override {
    printed.emplace_back(text);
    return outcome_;
  }
  std::vector<std::u16string> printed;

 private:
  platform::PrintOutcome outcome_;
};

}  // namespace zn::test
