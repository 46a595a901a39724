#pragma once
// Waiting for a drive that is not ready (a removable disk not plugged in, a network drive not
// connected): the user is asked to connect it and retry.

#include <string_view>

#include "platform/Platform.h"

namespace zn::backup {

// True when the drive of the folder is ready, at once or after the user retried; false when the
// user cancelled.
bool WaitForDrive(platform::Platform& platform, std::u16string_view folder);

}  // namespace zn::backup
