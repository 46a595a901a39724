#pragma once
// The names of the registry roots as REGEDIT4 text spells them.

#include <optional>
#include <string_view>

#include "platform/Registry.h"

namespace zn::foundation {

std::u16string_view RootName(platform::RegRoot root);
// The root of a name, compared exactly (case matters); nullopt for anything else.
std::optional<platform::RegRoot> RootFromName(std::u16string_view name);

}  // namespace zn::foundation
