#pragma once
// typebind: registers the backup file type with the shell, or removes it. Started by the main
// program, elevated, with six arguments: extension, ProgID, description, program path, icon
// index, and 1 (register) or 0 (remove).

#include <string>
#include <vector>

#include "foundation/RegistryHelpers.h"
#include "platform/Console.h"
#include "platform/Shell.h"

namespace zn::typebind {

// Returns the exit code: 0 when done (registry errors are not reported), 2 when the arguments
// are unusable; then nothing is written.
int RunTypeBind(const std::vector<std::u16string>& args, platform::Console& console,
                foundation::RegistryHelpers& registry, platform::Shell& shell);

}  // namespace zn::typebind
