#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zn::livecopy {

// The drive roots to shadow: the system drive and the drive of every path, upper case, sorted,
// each once ("C:\", "D:\"). Paths without a drive letter (network paths) are left out.
std::vector<std::u16string> DrivesForShadowCopyList(std::u16string_view systemDrive,
                                                    const std::vector<std::u16string>& paths);

}  // namespace zn::livecopy
