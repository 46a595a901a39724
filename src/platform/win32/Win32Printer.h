#pragma once
#include "platform/Printer.h"

namespace zn::platform {

// GDI printing on the default printer: Courier New at 9 points, margins of 15 mm.
class Win32Printer : public Printer {
 public:
  PrintOutcome PrintText(std::u16string_view documentName, std::u16string_view text) override;
};

}  // namespace zn::platform
