#pragma once
// Pages of the help file "hilfe.chm" next to the program, shown by the HTML help viewer.

#include <string_view>

#include "foundation/RegistryHelpers.h"
#include "platform/ShellLauncher.h"

namespace zn::app {

inline constexpr char16_t kMainHelpPage[] = u"wasist.html";
inline constexpr char16_t kSchedulerHelpPage[] = u"taskplaner.html";
inline constexpr char16_t kBackupHelpPage[] = u"sicherung.html";
inline constexpr char16_t kViewerHelpPage[] = u"viewer.html";

// The maker's web pages offered by the backup wizard's questions.
inline constexpr char16_t kImapDeliveryHelpAddress[] =
    u"https://www.brightmoor-software.de/zentrova/hilfe/imap-standard-uebermittlungsort/";
inline constexpr char16_t kProfileNameFaqAddress[] =
    u"https://www.brightmoor-software.de/zentrova/faq/profilname-mit-sonderzeichen/";

// programFolder with trailing backslash.
void LoadHelp(foundation::RegistryHelpers& registry, platform::ShellLauncher& launcher,
              std::u16string_view programFolder, std::u16string_view page);

}  // namespace zn::app
