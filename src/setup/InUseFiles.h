#pragma once
// Files that are in use: an installed file replaced beside the running one, a file to delete
// left to the next restart.

#include <string_view>

#include "setup/SetupPorts.h"

namespace zn::setup {

// Copies source beside target as "<source name>.new", moves the target aside to target + ".old"
// and puts the copy in its place. A program that runs keeps running from the ".old" file.
bool ReplaceInUse(platform::FileSystem& files, std::u16string_view source, std::u16string_view target);

// The uninstaller's rule for one file: archive attribute alone, delete, and when the file is
// still there, delete it at the next restart. True when it is gone or scheduled.
bool DeleteOrSchedule(SetupPorts& ports, std::u16string_view path);

}  // namespace zn::setup
