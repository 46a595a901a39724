/*
 * Creates a shortcut that runs the program with a saved task file. CreateTaskShortcut first
 * refuses the program's own desktop shortcut. It then saves the task file under the shortcut's
 * bare name, and only after that writes the link. A failure while writing the link therefore
 * leaves the saved task file in place.
 */
#include "automation/TaskShortcut.h"

#include "automation/Messages.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/ShortcutFile.h"
#include "text/Case.h"

namespace zn::automation {

namespace {

std::u16string FolderOf(std::u16string_view path) {
  size_t slash = path.find_last_of(u'\\');
  // Keeps the trailing backslash; a path without a backslash gives an empty folder.
  return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash + 1));
}

std::u16string NameOf(std::u16string_view path) {
  size_t slash = path.find_last_of(u'\\');
  // A path without a backslash is returned whole.
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

void ShowError(platform::Platform& platform, const std::u16string& text) {
  foundation::ShowMessageBox(platform.prompter, text, foundation::kProductName, foundation::kMsgError,
                             foundation::kBtnOk);
}

bool IsProgramShortcut(platform::Platform& platform, std::u16string_view path) {
  std::u16string desktop = foundation::WithBackslash(platform.folders.Path(platform::ShellFolder::Desktop));
  // The desktop path gets a backslash so that it can equal FolderOf's result; the name is refused
  // only when that file exists.
  return text::EqualsNoCase(FolderOf(path), desktop) && text::EqualsNoCase(NameOf(path), u"Zentrova.lnk") &&
         platform.files.FileExists(path);
}

}  // namespace

ShortcutResult CreateTaskShortcut(platform::Platform& platform, const TaskFile& task,
                                  const TaskShortcutRequest& request) {
  if (IsProgramShortcut(platform, request.chosenPath)) {
    ShowError(platform, messages::kShortcutNameTaken);
    return ShortcutResult::NameRefused;
  }
  std::u16string name = NameOf(request.chosenPath);
  // A bare name with fullPath false puts the task file in the parameter folder, or in backupFolder
  // as the fallback, with the extension ".zvt".
  std::u16string taskPath = SaveTaskFile(platform, task, name, false, request.backupFolder);
  if (taskPath.empty()) return ShortcutResult::Failed;
  foundation::ShortcutRequest link;
  link.target = request.program;
  link.arguments = taskPath;
  link.workingFolder = foundation::WithoutBackslash(FolderOf(request.program));
  link.folder = FolderOf(request.chosenPath);
  link.description = foundation::kProductName;
  link.name = name;
  try {
    foundation::CreateShortcut(platform.shell, link);
  } catch (const foundation::EShortcutError&) {
    ShowError(platform, messages::kShortcutFailed);
    return ShortcutResult::Failed;
  }
  return ShortcutResult::Created;
}

}  // namespace zn::automation
