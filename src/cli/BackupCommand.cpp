/*
 * Runs one task file's unattended backup from the console. An OutlookSession picks the Outlook
 * version, a live-copy client over named pipes prints its messages as lines, and a ConsoleObserver
 * shows report lines and progress. Afterwards the archive path, report path and status are
 * printed, and the exit code is 0 only when the result is okay.
 */
#include "cli/BackupCommand.h"

#include "backup/OutcomeTexts.h"
#include "backup/UnattendedBackup.h"
#include "cli/ConsoleObserver.h"
#include "cli/OutlookSession.h"
#include "livecopy/LiveCopyClient.h"
#include "platform/win32/Win32NamedPipes.h"

namespace zn::cli {

int RunBackupCommand(const Args& args, CliContext& context) {
  if (args.size() != 1) {
    context.console.Err(u"Aufruf: zentrova-cli backup AUFGABENDATEI\r\n");
    return kExitUsage;
  }
  OutlookSession session(context);
  backup::UnattendedOptions options;
  if (session.ChooseVersion()) options.outlook = session.Chosen();
  platform::Platform& platform = session.platform();

  platform::Win32NamedPipes pipes;
  livecopy::LiveCopyClient liveCopy(platform, pipes,
                                    [&](const std::u16string& line) { context.console.Out(line + u"\r\n"); });
  options.liveCopy = &liveCopy;

  ConsoleObserver observer(context.console, platform.locale.DecimalSeparator());
  const backup::UnattendedResult result = backup::RunUnattendedBackup(platform, args[0], options, observer);
  // A run that never started, left a message and wrote no report prints nothing more and exits
  // with 1.
  if (!result.started && !result.message.empty() && result.reportPath.empty()) return kExitFailed;
  std::u16string out = u"\r\n";
  if (result.started) out += u"Sicherungsdatei: " + result.archivePath + u"\r\n";
  if (!result.reportPath.empty()) out += u"Bericht: " + result.reportPath + u"\r\n";
  out += std::u16string(u"Status: ") + (result.okay ? backup::kBackupSucceeded : backup::kBackupFailed) +
         u"\r\n";
  context.console.Out(out);
  return result.okay ? kExitOk : kExitFailed;
}

}  // namespace zn::cli
