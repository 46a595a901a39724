#pragma once
#include "foundation/RegistryHelpers.h"

namespace zn::foundation {

// Lets the help viewer open help files from a network drive (MaxAllowedZone at least 3).
// Errors are ignored.
void AllowNetworkHelp(RegistryHelpers& registry);

}  // namespace zn::foundation
