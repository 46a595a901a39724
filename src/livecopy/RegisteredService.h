#pragma once
// The live-copy service as Windows knows it: the service LVCService and the program file its
// ImagePath names. Only a pipe server running that program is trusted.

#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace zn::livecopy {

inline constexpr char16_t kServiceKey[] = u"SYSTEM\\CurrentControlSet\\Services\\LVCService";

// The program file of an ImagePath value: the quoted part when it starts with a quote, else the
// text up to the first ".exe" that ends it or is followed by a blank (arguments follow); with
// environment variables expanded and an NT prefix ("\??\") removed.
std::u16string ServiceProgramOf(platform::System& system, std::u16string_view imagePath);

// The program file of the registered service; empty when the service is not registered.
std::u16string RegisteredServiceProgram(platform::Platform& platform);

// The service is registered and the program file its ImagePath names exists.
bool LiveCopyServiceInstalled(platform::Platform& platform);

// True when serverProgram (the full path of the pipe server's program file) is the registered
// service's program.
bool IsRegisteredServiceProgram(platform::Platform& platform, std::u16string_view serverProgram);

}  // namespace zn::livecopy
