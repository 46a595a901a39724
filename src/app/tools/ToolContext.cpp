/*
 * Implements the two shared helpers. Tell shows a message box with the product name as caption and
 * returns what the box returns. The refusal check looks for a running outlook.exe process before
 * warning the user.
 */
#include "app/tools/ToolContext.h"

#include "app/tools/ToolMessages.h"
#include "foundation/MessageBox.h"
#include "outlook/ProcessPrimitives.h"

namespace zn::app::tools {

int Tell(platform::Platform& platform, std::u16string_view text, int kind, uint32_t buttons) {
  return foundation::ShowMessageBox(platform.prompter, std::u16string(text), foundation::kProductName, kind,
                                    buttons);
}

bool RefusedWhileOutlookRuns(platform::Platform& platform) {
  if (!outlook::IsProcessRunning(platform.processControl, u"outlook.exe")) return false;
  Tell(platform, messages::kCloseOutlookFirst, foundation::kMsgError, foundation::kBtnOk);
  return true;
}

}  // namespace zn::app::tools
