#pragma once
// Pages of the help file "hilfe.chm" next to the program, shown by the HTML help viewer.

#include <string_view>

#include "foundation/RegistryHelpers.h"
#include "platform/ShellLauncher.h"

namespace zn::app {

inline constexpr char16_t kMainHelpPage[] = u"wasist.html";
inline constexpr char16_t kSchedulerHelpPage[] = u"taskplaner.html";

// programFolder with trailing backslash.
void LoadHelp(foundation::RegistryHelpers& registry, platform::ShellLauncher& launcher,
              std::u16string_view programFolder, std::u16string_view page);

}  // namespace zn::app
