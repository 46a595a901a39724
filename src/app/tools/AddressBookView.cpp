#include "app/tools/AddressBookView.h"

#include "app/tools/KeyExport.h"
#include "app/tools/ToolMessages.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "outlook/AddressBookRepair.h"
#include "outlook/OfficeKeys.h"
#include "outlook/ProfileNames.h"
#include "text/Format.h"

namespace zn::app::tools {

bool RepairAddressBookView(const ToolContext& context, std::u16string_view profile) {
  platform::Platform& platform = context.platform;
  if (Tell(platform, messages::kAddressBookQuestion, foundation::kMsgInformation, foundation::kBtnYesNo) !=
      platform::kIdYes)
    return false;
  if (RefusedWhileOutlookRuns(platform)) return false;
  const std::u16string key = outlook::ProfilesRoot(context.version) + u"\\" + std::u16string(profile);
  const std::u16string file =
      foundation::WithBackslash(platform.folders.Path(platform::ShellFolder::Desktop)) +
      text::Format(u"Profile_%s_AB.reg", {outlook::ProfileFileName(profile)});
  if (ExportKeyToFile(context, key, file) != KeyExport::Saved) {
    Tell(platform, messages::kAddressBookNotSaved, foundation::kMsgError, foundation::kBtnOk);
    return false;
  }
  platform.shell.DeleteToRecycleBin(file);
  const bool repaired = outlook::RepairAddressBookSection(platform, key);
  Tell(platform, repaired ? messages::kAddressBookRepaired : messages::kAddressBookNothing,
       foundation::kMsgInformation, foundation::kBtnOk);
  return repaired;
}

}  // namespace zn::app::tools
