#pragma once
// The folder in which Outlook creates new data files: ForcePSTPath and ForceOSTPath of the
// version's Outlook key, or Outlook's built-in folder while they are not set.

#include <string>
#include <string_view>

#include "app/tools/ToolContext.h"

namespace zn::app::tools {

// What the dialog's edit field starts with: ForcePSTPath, empty when not set.
std::u16string ForcedDataFolder(const ToolContext& context);
// The folder new data files go to now: ForcePSTPath, else Outlook's built-in folder.
std::u16string CurrentDataFolder(const ToolContext& context);
// A folder chosen in the browse dialog, as the edit field takes it.
std::u16string BrowsedDataFolder(const ToolContext& context, std::u16string_view chosen);

enum class FolderChange { Changed, DriveOnly, OutlookRunning, Failed };
// Sets both values to the edit text (expanded, with a trailing backslash), or deletes them for a
// blank text; a drive root alone is refused with its message. The dialog closes on Changed only.
FolderChange ChangeDataFolder(const ToolContext& context, std::u16string_view editText);

}  // namespace zn::app::tools
