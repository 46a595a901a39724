#pragma once
// The folders in which Outlook creates new data files when the user (or the default-folder tool)
// has fixed them: ForcePSTPath and ForceOSTPath of the version's Outlook key.

#include <string>
#include <string_view>

#include "foundation/RegistryHelpers.h"

namespace zn::outlook {

std::u16string ForcePSTPath(foundation::RegistryHelpers& reg, std::u16string_view version);
// A blank path deletes the value.
bool SetForcePSTPath(foundation::RegistryHelpers& reg, std::u16string_view version, std::u16string_view path);
bool SetForceOSTPath(foundation::RegistryHelpers& reg, std::u16string_view version, std::u16string_view path);

}  // namespace zn::outlook
