#include "app/StartupAction.h"

#include "app/HelpPages.h"
#include "backup/UnattendedBackup.h"
#include "foundation/MessageBox.h"
#include "platform/Processes.h"

namespace zn::app {
namespace {

// A scheduled task or shortcut names a task file that is gone: show the task scheduler, its help
// page and why nothing was backed up.
void ReportMissingTaskFile(const StartArguments& start, const StartupPorts& ports) {
  ports.launcher.Launch(u"open", ports.folders.Path(platform::ShellFolder::System) + u"\\taskschd.msc", u"/s",
                        platform::kSwShowNormal);
  LoadHelp(ports.registry, ports.launcher, ports.programFolder, kSchedulerHelpPage);
  foundation::ShowMessageBox(
      ports.prompter,
      std::u16string(backup::kTaskFileMissing) + u"\r\n\r\nParameter: " + start.strSchedulerParam,
      foundation::kProductName, foundation::kMsgError, foundation::kBtnOk);
}

}  // namespace

void StartupAction(StartArguments& start, const StartupPorts& ports, const StartupCommands& commands) {
  if (start.bScheduler) {
    if (ports.files.FileExists(start.strSchedulerParam)) {
      commands.backup();
    } else {
      ReportMissingTaskFile(start, ports);
      start.bScheduler = false;
    }
  }
  if (!start.ZNFileToShow.empty() && ports.files.FileExists(start.ZNFileToShow) && commands.showBackup)
    commands.showBackup();
  if (!start.bScheduler) commands.armStartTimer();
}

}  // namespace zn::app
