#pragma once
// Whether a profile delivers into an IMAP account's store: its default store is an Internet-folder
// store ("INTERSTORE"), which keeps the local settings (calendar, contacts, tasks, notes).

#include <string_view>

#include "foundation/RegistryHelpers.h"

namespace zn::app::wizard {

// profileKey: the profiles root + "\" + the profile's name.
bool DefaultStoreIsImap(foundation::RegistryHelpers& registry, std::u16string_view profileKey);

}  // namespace zn::app::wizard
