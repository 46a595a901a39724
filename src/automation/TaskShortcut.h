#pragma once
// A shortcut (usually on the desktop) that starts an unattended backup of a task file.

#include <string>
#include <string_view>

#include "automation/TaskFile.h"
#include "platform/Platform.h"

namespace zn::automation {

enum class ShortcutResult { Created, NameRefused, Failed };

struct TaskShortcutRequest {
  std::u16string chosenPath;    // the shortcut file chosen in the save dialog
  std::u16string program;       // the program the shortcut starts
  std::u16string backupFolder;  // where the task file goes when the parameter folder cannot be made
};

// Refuses "Zentrova.lnk" on the desktop when it exists (the program's own shortcut); otherwise
// saves the task file under the shortcut's name (SaveTaskFile with a bare name) and writes the
// shortcut: target the program, argument the task file, working folder the program's folder,
// description "Zentrova". Failures are shown in a message box.
ShortcutResult CreateTaskShortcut(platform::Platform& platform, const TaskFile& task,
                                  const TaskShortcutRequest& request);

}  // namespace zn::automation
