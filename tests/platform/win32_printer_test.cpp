#include <windows.h>
#include <winspool.h>

#include <gtest/gtest.h>

#include "platform/win32/Win32Printer.h"

namespace zn::platform {
namespace {

bool AnyPrinter() {
  DWORD needed = 0, count = 0;
  EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed, &count);
  return needed > 0;
}

// A computer without any printer is told apart from a printer that fails.
TEST(Win32Printer, WithoutAPrinterNothingIsPrinted) {
  if (AnyPrinter()) GTEST_SKIP() << "this computer has a printer";
  Win32Printer printer;
  EXPECT_EQ(printer.PrintText(u"Backupreport", u"Backup war ERFOLGREICH!\r\n"), PrintOutcome::NoPrinter);
}

}  // namespace
}  // namespace zn::platform
