#pragma once
// Finds Microsoft's Inbox Repair Tool "scanpst.exe" of the installed Office and starts it; when it
// is not there, Explorer opens the folder where it was expected.

#include <string>

#include "app/tools/ToolContext.h"
#include "platform/ShellLauncher.h"

namespace zn::app::tools {

// Where scanpst.exe is (or was expected), looked up as a 32-bit program sees the program
// folders. redirected: the 64-bit program folder of a 64-bit Office was meant and the WOW64
// file-system redirection has been switched off for it; the caller switches it back on.
struct ScanPstPlace {
  std::u16string path;
  bool redirected = false;
};
ScanPstPlace LocateScanPst(const ToolContext& context);

// The path that was opened, or whose folder was shown.
std::u16string OpenScanPst(const ToolContext& context, platform::ShellLauncher& launcher);

}  // namespace zn::app::tools
