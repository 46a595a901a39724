/*
 * Wires each maintenance command of the main window to a closure over one shared copy of the
 * ports. Five commands build a dialog with a fresh ToolContext holding the chosen version and a
 * help callback bound to the tool's page, then show it modally. The scan command opens the PST
 * scanner instead.
 */
#include "app/tools/ToolCommands.h"

#include <memory>

#include "app/tools/ScanPstLauncher.h"
#include "app/tools/TAccountDlg.h"
#include "app/tools/TOAddressbookResetDlg.h"
#include "app/tools/TOForcePSTPathDlg.h"
#include "app/tools/TOLevelRemove1Dlg.h"
#include "app/tools/TOutlookResetDlg.h"
#include "outlook/ChosenVersion.h"

namespace zn::app::tools {
namespace {

// helpPage is kept as a view; every caller passes a string literal, which outlives the closure.
template <typename Dialog>
std::function<void()> DialogCommand(std::shared_ptr<ToolCommandPorts> ports, std::u16string_view helpPage) {
  return [ports, helpPage] {
    // The result is not checked here; the dialog opens with whatever ChosenOutlookVersion then
    // returns.
    outlook::GetOutlookVersionToUse(ports->platform, ports->versionChoice, ports->installs);
    Dialog dialog(
        ports->owner(), ToolContext{ports->platform, outlook::ChosenOutlookVersion()},
        [ports, helpPage] { ports->help(helpPage); }, ports->dpi);
    dialog.ShowModal();
  };
}

}  // namespace

void AddToolCommands(MainCommands& commands, ToolCommandPorts ports) {
  auto shared = std::make_shared<ToolCommandPorts>(std::move(ports));
  commands.resetOutlook = DialogCommand<TOutlookResetDlg>(shared, u"outlookempty.html");
  commands.releaseExtensions = DialogCommand<TOLevelRemove1Dlg>(shared, u"outlooklvlremove.html");
  commands.defaultFolder = DialogCommand<TOForcePSTPathDlg>(shared, u"outlookchangepath.html");
  commands.addressBook = DialogCommand<TOAddressbookResetDlg>(shared, u"outlookshowAB.html");
  commands.mailAccounts = DialogCommand<TAccountDlg>(shared, u"outlookreadaccounts.html");
  commands.scanPst = [shared] {
    if (!outlook::GetOutlookVersionToUse(shared->platform, shared->versionChoice, shared->installs)) return;
    OpenScanPst(ToolContext{shared->platform, outlook::ChosenOutlookVersion()}, shared->launcher);
  };
}

}  // namespace zn::app::tools
