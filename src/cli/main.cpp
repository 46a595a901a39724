/*
 * Copies each argument after the program name into UTF-16 text, builds a context over the Windows
 * platform and console, and returns RunCli's exit code.
 */
#include "cli/Cli.h"
#include "platform/win32/Win32Console.h"
#include "platform/win32/Win32Platform.h"

int wmain(int argc, wchar_t** argv) {
  zn::cli::Args args;
  for (int i = 1; i < argc; ++i)
    args.emplace_back(argv[i], argv[i] + std::char_traits<wchar_t>::length(argv[i]));
  zn::platform::Win32Console console;
  zn::cli::CliContext context{zn::platform::Win32Platform(), console};
  return zn::cli::RunCli(args, context);
}
