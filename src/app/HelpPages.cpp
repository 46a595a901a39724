/*
 * Opens a page of the help file in the HTML help viewer through the shell launcher.
 */
#include "app/HelpPages.h"

#include <string>

#include "foundation/NetworkHelp.h"
#include "platform/Processes.h"

namespace zn::app {

void LoadHelp(foundation::RegistryHelpers& registry, platform::ShellLauncher& launcher,
              std::u16string_view programFolder, std::u16string_view page) {
  foundation::AllowNetworkHelp(registry);
  // For programFolder "C:\Prog\" and page "viewer.html" the target is
  // "C:\Prog\hilfe.chm::/viewer.html".
  const std::u16string target = std::u16string(programFolder) + u"hilfe.chm::/" + std::u16string(page);
  launcher.Launch(u"open", u"hh.exe", target, platform::kSwShowNormal);
}

}  // namespace zn::app
