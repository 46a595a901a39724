#include "app/tools/DefaultDataFolder.h"

#include "app/tools/ToolMessages.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/RegistryHelpers.h"
#include "outlook/ForcedPaths.h"
#include "outlook/LocalisedFolders.h"
#include "outlook/OfficeKeys.h"
#include "text/Case.h"
#include "text/Trim.h"

namespace zn::app::tools {
namespace {

foundation::RegistryHelpers Registry(const ToolContext& context) {
  return foundation::RegistryHelpers(context.platform.registry, context.platform.system);
}

std::u16string FolderPart(std::u16string_view path) {
  return std::u16string(path.substr(0, path.rfind(u'\\') + 1));
}

bool DriveRootOnly(std::u16string_view path) {
  const std::u16string drive = foundation::DrivePart(path);
  return !drive.empty() && text::EqualsNoCase(drive + u"\\", FolderPart(path));
}

}  // namespace

std::u16string ForcedDataFolder(const ToolContext& context) {
  auto reg = Registry(context);
  return outlook::ForcePSTPath(reg, context.version);
}

std::u16string CurrentDataFolder(const ToolContext& context) {
  const std::u16string forced = ForcedDataFolder(context);
  if (!text::Trim(forced).empty()) return forced;
  platform::ShellFolders& folders = context.platform.folders;
  if (outlook::VersionNumber(context.version) > 13)
    return outlook::DefaultDataFileFolder(
        context.platform, foundation::WithBackslash(folders.Path(platform::ShellFolder::Documents)),
        context.version);
  return foundation::WithBackslash(folders.Path(platform::ShellFolder::LocalAppData)) +
         u"Microsoft\\Outlook\\";
}

std::u16string BrowsedDataFolder(const ToolContext& context, std::u16string_view chosen) {
  return foundation::ExpandPath(context.platform.system, chosen, true);
}

FolderChange ChangeDataFolder(const ToolContext& context, std::u16string_view editText) {
  const std::u16string path = foundation::ExpandPath(context.platform.system, editText, true);
  if (DriveRootOnly(path)) {
    Tell(context.platform, messages::kDriveOnly, foundation::kMsgError, foundation::kBtnOk);
    return FolderChange::DriveOnly;
  }
  if (RefusedWhileOutlookRuns(context.platform)) return FolderChange::OutlookRunning;
  auto reg = Registry(context);
  outlook::SetForcePSTPath(reg, context.version, path);
  outlook::SetForceOSTPath(reg, context.version, path);
  // Deleting a value that was never set fails, yet leaves what was asked for.
  const std::u16string key = outlook::OutlookKey(context.version);
  if (reg.ReadString(foundation::kRootCurrentUser, key, u"ForcePSTPath") == path &&
      reg.ReadString(foundation::kRootCurrentUser, key, u"ForceOSTPath") == path)
    return FolderChange::Changed;
  Tell(context.platform, messages::kChangeFailed, foundation::kMsgError, foundation::kBtnOk);
  return FolderChange::Failed;
}

}  // namespace zn::app::tools
