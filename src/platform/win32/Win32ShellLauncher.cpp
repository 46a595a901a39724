/*
 * Runs a shell verb on a file through ShellExecuteW and returns its result as an integer.
 */
#include "platform/win32/Win32ShellLauncher.h"

#include <windows.h>
// after windows.h
#include <shellapi.h>

#include "platform/win32/Wide.h"

namespace zn::platform {

intptr_t Win32ShellLauncher::Launch(std::u16string_view verb, std::u16string_view file,
                                    std::u16string_view parameters, int showWindow) {
  const std::wstring wideVerb = Wide(verb), wideFile = Wide(file), wideParameters = Wide(parameters);
  // Empty parameters are passed as null.
  HINSTANCE result =
      ShellExecuteW(nullptr, wideVerb.c_str(), wideFile.c_str(),
                    wideParameters.empty() ? nullptr : wideParameters.c_str(), nullptr, showWindow);
  // A value above 32 means success; smaller values are error codes.
  return reinterpret_cast<intptr_t>(result);
}

}  // namespace zn::platform
