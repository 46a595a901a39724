#pragma once
// The running Windows as one small code, used as thresholds (at most 6: XP or older; at most 10:
// older than Windows 10; 11: Windows 10 or later).

#include "platform/Prompter.h"
#include "platform/System.h"

namespace zn::foundation {

inline constexpr int kWindowsUnknown = 255;

// Shows a note for an NT version missing from the table before returning 255.
int WindowsVersionCode(const platform::OsVersion& version, platform::Prompter& prompter);

}  // namespace zn::foundation
