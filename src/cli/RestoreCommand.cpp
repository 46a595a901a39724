/*
 * Restores a backup archive from the console. It parses the options into a RestoreRequest, chooses
 * the Outlook version, prepares a restore session, and runs it with a console observer, a report,
 * and folder choices that never ask. Drive space shortages are printed, followed by the log path
 * and a status naming failed elements. The exit code is 0 only when no element failed and the run
 * was not cancelled, 2 for usage problems, and 1 otherwise.
 */
#include "cli/RestoreCommand.h"

#include "backup/BackupReport.h"
#include "cli/ConsoleObserver.h"
#include "cli/OutlookSession.h"
#include "cli/PasswordArgument.h"
#include "foundation/IniFileBytes.h"
#include "foundation/Paths.h"
#include "foundation/SizeFormat.h"
#include "restore/RestoreRequest.h"
#include "restore/RestoreRun.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Trim.h"

namespace zn::cli {

namespace {

// Prints the problem, a blank line and the usage text to the error output. It always returns 2, so
// callers can return its result directly.
int Usage(CliContext& context, std::u16string_view problem) {
  context.console.Err(std::u16string(problem) + u"\r\n\r\nAufruf:\r\n" + std::u16string(kRestoreUsage));
  return kExitUsage;
}

// Splits a comma list into trimmed keys and drops empty ones: " mail, ,contacts," gives "mail" and
// "contacts". The loop runs while start <= size, so the piece after the last comma is also read.
std::vector<std::u16string> SplitKeys(std::u16string_view list) {
  std::vector<std::u16string> keys;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(u',', start), list.size());
    const std::u16string key = text::Trim(list.substr(start, comma - start));
    if (!key.empty()) keys.push_back(key);
    start = comma + 1;
  }
  return keys;
}

// No one to ask on the console: folder questions are cancelled; Firefox profiles pair by name.
class ConsoleChoices : public restore::FolderChooser {
 public:
  std::u16string ChooseFolder(std::u16string_view, std::u16string_view) override { return {}; }
  std::optional<std::pair<size_t, size_t>> PairFirefoxProfiles(
      const std::vector<std::u16string>& backedUp, const std::vector<std::u16string>& local) override {
    // Compares the part of each caption after its first ": ", ignoring case.
    const auto name = [](std::u16string_view caption) { return caption.substr(caption.find(u": ") + 2); };
    std::optional<std::pair<size_t, size_t>> pair;
    for (size_t b = 0; b < backedUp.size(); ++b)
      for (size_t l = 0; l < local.size(); ++l) {
        if (!text::EqualsNoCase(name(backedUp[b]), name(local[l]))) continue;
        if (pair) return std::nullopt;  // not clear which
        pair = {b, l};
      }
    // A pair comes back only when exactly one backed-up profile and one local profile share a
    // name. No match gives nullopt.
    return pair;
  }
};

// Parses the arguments into the request; false after a usage message.
bool Parse(const Args& args, CliContext& context, restore::RestoreRequest& request, int& exitCode) {
  std::optional<std::u16string> password, passwordFile;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::u16string& a = args[i];
    if (a == u"--replace") {
      request.replace = true;
      continue;
    }
    // These five options take the next argument as their value. Any other argument is either the
    // single archive path or an unknown option.
    const bool takesValue = a == u"--password" || a == u"--password-file" || a == u"--profile" ||
                            a == u"--elements" || a == u"--data-folder";
    if (!takesValue) {
      if (a.starts_with(u"--") || !request.archivePath.empty()) {
        exitCode =
            Usage(context, a.starts_with(u"--") ? u"Unbekannte Option: " + a : u"Zu viele Argumente: " + a);
        return false;
      }
      request.archivePath = a;
      continue;
    }
    if (i + 1 >= args.size()) {
      exitCode = Usage(context, u"Der Option " + a + u" fehlt ihr Wert.");
      return false;
    }
    // The value is taken as it is, even when it starts with "--": "--profile --replace" sets the
    // profile to "--replace".
    const std::u16string& value = args[++i];
    if (a == u"--password") password = value;
    if (a == u"--password-file") passwordFile = value;
    if (a == u"--profile") request.profile = value;
    if (a == u"--data-folder") request.dataFolder = value;
    // A value of "all", in any case, leaves request.elements untouched.
    if (a == u"--elements" && !text::EqualsNoCase(value, u"all")) request.elements = SplitKeys(value);
  }
  if (request.archivePath.empty()) {
    exitCode = Usage(context, u"Die Sicherungsdatei fehlt.");
    return false;
  }
  if (password && passwordFile) {
    exitCode = Usage(context, u"--password und --password-file schließen einander aus.");
    return false;
  }
  // The password file is decoded like an INI file in the system code page, and only its first
  // line, trimmed, is used.
  if (passwordFile) {
    std::string bytes;
    if (context.platform.files.ReadAll(*passwordFile, bytes) != 0) {
      context.console.Err(u"Die Passwortdatei " + *passwordFile + u" kann nicht gelesen werden.\r\n");
      exitCode = kExitFailed;
      return false;
    }
    const std::u16string text = foundation::DecodeIniFile(bytes, context.platform.codePage).text;
    password = text::Trim(text.substr(0, text.find_first_of(u"\r\n")));
  }
  // Passwords from both sources go through PasswordArgument, so one the code page cannot carry
  // whole ends with exit 1.
  if (password) {
    const std::optional<std::string> bytes = PasswordArgument(context, *password);
    if (!bytes) {
      exitCode = kExitFailed;
      return false;
    }
    request.password = *bytes;
  }
  return true;
}

}  // namespace

int RunRestoreCommand(const Args& args, CliContext& context) {
  restore::RestoreRequest request;
  int exitCode = kExitOk;
  if (!Parse(args, context, request, exitCode)) return exitCode;

  OutlookSession session(context);
  outlook::TOutlookInstall outlook;
  // When no Outlook is found, a default-constructed install is passed on and the restore is still
  // prepared.
  if (session.ChooseVersion()) outlook = session.Chosen();
  platform::Platform& platform = session.platform();
  restore::PreparedRestore prepared = restore::PrepareRestore(platform, outlook, request);
  if (!prepared.session) {
    // The preparation's problem is reported either as a usage error with exit 2 or as a plain
    // failure with exit 1.
    if (prepared.usage) return Usage(context, prepared.problem);
    context.console.Err(prepared.problem + u"\r\n");
    return kExitFailed;
  }
  restore::RestoreSession& restoreSession = *prepared.session;

  ConsoleObserver observer(context.console, platform.locale.DecimalSeparator());
  backup::BackupReport report(observer);
  ConsoleChoices choices;
  restore::RestoreRun run(platform, restoreSession, report, observer, choices,
                          {[&] { restore::SaveRestoreLog(platform, restoreSession, report); }});
  const bool ran = run.RunRestore();
  // Shortages are printed even when the run failed. A negative freeBytes marks a drive that could
  // not be reached.
  for (const restore::SpaceShortage& shortage : run.Shortages()) {
    const char16_t sep = platform.locale.DecimalSeparator();
    context.console.Err(
        shortage.freeBytes < 0
            ? text::Format(u"Das Laufwerk %s ist nicht erreichbar.\r\n", {shortage.drive})
            : text::Format(
                  u"Auf dem Laufwerk %s ist nicht genügend Platz für die Datendateien: %s nötig, %s "
                  u"frei.\r\n",
                  {shortage.drive, foundation::FormatSize(static_cast<int64_t>(shortage.neededBytes), sep),
                   foundation::FormatSize(shortage.freeBytes, sep)}));
  }
  if (!ran) return kExitFailed;
  const std::u16string log = restore::SaveRestoreLog(platform, restoreSession, report);
  const std::vector<std::u16string> failed = observer.FailedElements();
  std::u16string out = u"\r\n";
  if (!log.empty()) out += u"Bericht: " + log + u"\r\n";
  if (failed.empty() && !run.Cancelled()) {
    out += u"Status: Die Wiederherstellung war erfolgreich.\r\n";
  } else {
    std::u16string names;
    // Failed keys are joined with commas, e.g. "mail, contacts", and shown in parentheses. A
    // cancelled run with no failed elements gets the status without a list.
    for (const auto& key : failed) names += (names.empty() ? u"" : u", ") + key;
    out += u"Status: Die Wiederherstellung war NICHT erfolgreich" +
           (names.empty() ? u"." : u" (" + names + u").") + u"\r\n";
  }
  context.console.Out(out);
  return failed.empty() && !run.Cancelled() ? kExitOk : kExitFailed;
}

}  // namespace zn::cli
