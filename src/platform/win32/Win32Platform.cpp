/*
 * Builds the adapters and their Platform once, on the first call.
 */
#include "platform/win32/Win32Platform.h"

namespace zn::platform {

Platform& Win32Platform() {
  static Win32Adapters adapters;
  static Platform platform = adapters.Bind();
  return platform;
}

}  // namespace zn::platform
