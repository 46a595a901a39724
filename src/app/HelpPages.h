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
// The pages the backup run's questions offer: the download of the live-copy program, and how to
// keep Avira's real-time scan away from the program's files.
inline constexpr char16_t kLiveCopyDownloadAddress[] =
    u"https://www.brightmoor-software.de/live-volume-courier/download/";
inline constexpr char16_t kAviraGuideAddress[] =
    u"https://www.brightmoor-software.de/zentrova/hilfe/avira-echtzeit-scan/";

// programFolder with trailing backslash.
void LoadHelp(foundation::RegistryHelpers& registry, platform::ShellLauncher& launcher,
              std::u16string_view programFolder, std::u16string_view page);

}  // namespace zn::app
