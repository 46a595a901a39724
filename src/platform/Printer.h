#pragma once
// Printing plain text on the user's default printer.

#include <string_view>

namespace zn::platform {

enum class PrintOutcome { Printed, NoPrinter, Failed };

class Printer {
 public:
  virtual ~Printer() = default;
  // The text in a fixed-pitch font, long lines wrapped, as many pages as it takes.
  virtual PrintOutcome PrintText(std::u16string_view documentName, std::u16string_view text) = 0;
};

}  // namespace zn::platform
