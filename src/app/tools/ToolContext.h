#pragma once
// What every maintenance tool works with: the platform, the chosen Outlook version ("16") and a
// call that lets the windows process their messages during longer steps.

#include <functional>
#include <string>

#include "platform/Platform.h"

namespace zn::app::tools {

struct ToolContext {
  platform::Platform& platform;
  std::u16string version;
  std::function<void()> keepResponsive = [] {};
};

// A message box with the product's caption.
int Tell(platform::Platform& platform, std::u16string_view text, int kind, uint32_t buttons);
// True (after telling the user to close it) while Outlook runs: then nothing may be changed.
bool RefusedWhileOutlookRuns(platform::Platform& platform);

}  // namespace zn::app::tools
