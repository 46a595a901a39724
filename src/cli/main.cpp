#include "cli/Cli.h"
#include "platform/win32/Win32Console.h"
#include "platform/win32/Win32Crypto.h"
#include "platform/win32/Win32FileStreams.h"
#include "platform/win32/Win32Dpapi.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32VersionResources.h"

int wmain(int argc, wchar_t** argv) {
  zn::cli::Args args;
  for (int i = 1; i < argc; ++i)
    args.emplace_back(argv[i], argv[i] + std::char_traits<wchar_t>::length(argv[i]));
  zn::platform::Win32Console console;
  zn::platform::Win32FileStreams streams;
  zn::platform::Win32Crypto crypto;
  zn::platform::Win32VersionResources versions;
  zn::platform::Win32Dpapi dpapi;
  zn::cli::CliContext context{zn::platform::Win32Platform(), console, &streams, &crypto};
  context.versions = &versions;
  context.dpapi = &dpapi;
  return zn::cli::RunCli(args, context);
}
