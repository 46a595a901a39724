#pragma once
// Attaching data files to a mail profile through its registry entries, for a computer on which
// Outlook's automation is not at hand: each file becomes a further store of the profile, created
// as Outlook creates it (a PST, or an Internet-folder OST), named after the file. The profile's
// own stores stay as they are. Outlook must not run meanwhile.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace zn::outlook {

// profileKey: the whole key of the profile. One answer per path: whether its store was created.
std::vector<bool> AttachDataFiles(platform::Platform& platform, std::u16string_view profileKey,
                                  const std::vector<std::u16string>& paths);

}  // namespace zn::outlook
