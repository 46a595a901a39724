/*
 * Entry point of the file-type tool: it copies each wide argument after the program name code unit
 * by code unit into UTF-16 strings. It then runs RunTypeBind with the Win32 console, registry and
 * shell, and returns its result as the exit code.
 */
#include <string>
#include <vector>

#include "foundation/RegistryHelpers.h"
#include "platform/win32/Win32Console.h"
#include "platform/win32/Win32Platform.h"
#include "typebind/TypeBind.h"

int wmain(int argc, wchar_t** argv) {
  std::vector<std::u16string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i], argv[i] + std::char_traits<wchar_t>::length(argv[i]));
  zn::platform::Platform& platform = zn::platform::Win32Platform();
  zn::platform::Win32Console console;
  zn::foundation::RegistryHelpers registry(platform.registry, platform.system);
  return zn::typebind::RunTypeBind(args, console, registry, platform.shell);
}
