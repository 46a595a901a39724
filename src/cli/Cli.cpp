/*
 * Builds the help text from the command table and hands the first argument to the matching
 * subcommand, passing the remaining arguments on.
 */
#include "cli/Cli.h"

#include "cli/Commands.h"

namespace zn::cli {

std::u16string UsageText() {
  std::u16string text = u"Aufruf: zentrova-cli BEFEHL [OPTIONEN] ARGUMENTE\r\n\r\nBefehle:\r\n";
  for (const Command& command : Commands()) {
    text += command.usage;
  }
  text += u"\r\nRückgabewerte: 0 erfolgreich, 1 Vorgang fehlgeschlagen, 2 falscher Aufruf.\r\n";
  return text;
}

int RunCli(const Args& args, CliContext& context) {
  if (!args.empty()) {
    for (const Command& command : Commands()) {
      if (args[0] == command.name) return command.run(Args(args.begin() + 1, args.end()), context);
    }
    // Help switches and an empty command line print only the help text. Any other word also names
    // the unknown command. Both exit with 2.
    if (args[0] != u"-h" && args[0] != u"--help" && args[0] != u"/?") {
      context.console.Err(u"Unbekannter Befehl: " + args[0] + u"\r\n\r\n" + UsageText());
      return kExitUsage;
    }
  }
  context.console.Err(UsageText());
  return kExitUsage;
}

}  // namespace zn::cli
