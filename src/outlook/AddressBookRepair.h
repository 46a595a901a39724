#pragma once
// Repairs the address-book section of a profile: drops the multi-valued properties of the
// contacts provider and the service entries whose sections are missing or empty.

#include <string_view>

#include "platform/Platform.h"

namespace zn::outlook {

// profileKey is the whole key of the profile. The result is that of the last deletion or list
// change, false when there was none.
bool RepairAddressBookSection(platform::Platform& platform, std::u16string_view profileKey);

}  // namespace zn::outlook
