#pragma once
// The placeholders of an install script, replaced when the installation starts: %INSTDIR% (the
// installation folder), %COMMON_FILES% (the shell's Common Files folder) and, in link entries,
// %ProgDir% (the installation folder with a backslash, first occurrence only).

#include <string>
#include <string_view>

#include "setup/InstallScript.h"

namespace zn::setup {

// installFolder and commonFiles without trailing backslash.
void ReplacePlaceholders(InstallScript& script, std::u16string_view installFolder,
                         std::u16string_view commonFiles);

}  // namespace zn::setup
