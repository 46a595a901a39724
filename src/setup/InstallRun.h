#pragma once
// The installation itself, from the wizard's choices: files, links, registry entries, the
// uninstaller with its uninstall entry and the uninstall information. No windows; the wizard
// follows it through an observer.

#include <string>
#include <vector>

#include "setup/InstallScript.h"
#include "setup/SetupPorts.h"
#include "setup/UninstallInfo.h"

namespace zn::setup {

struct InstallChoices {
  std::u16string targetFolder;  // as typed in the target-folder field
  bool forAllUsers = true;
  bool desktopLink = true;
  bool autoRun = false;     // the start-with-Windows box shown and checked
  bool additional = false;  // the additional option shown and checked
  std::u16string programGroup;
};

class InstallObserver {
 public:
  virtual ~InstallObserver() = default;
  virtual void Progress(int percent, std::u16string_view action) = 0;
  virtual void HandleMessages() = 0;
};

enum class InstallOutcome {
  Done,
  FolderFailed,  // the installation folder could not be made; back to the folder page
  InfoFailed,    // the uninstall information could not be written
};

struct InstallResult {
  InstallOutcome outcome = InstallOutcome::Done;
  UninstallInfo info;  // what was recorded for the uninstaller
};

// The script as read; placeholders are replaced here. setupProgram is the running setup program,
// whose folder holds the files to install and which is copied as the uninstaller.
InstallResult RunInstallation(SetupPorts& ports, InstallScript script, const InstallChoices& choices,
                              std::u16string_view setupProgram, InstallObserver& observer);

// Registry places the installation writes below HKEY_LOCAL_MACHINE.
inline constexpr char16_t kHelpKey[] = u"SOFTWARE\\Microsoft\\Windows\\Help";
inline constexpr char16_t kHtmlHelpKey[] = u"SOFTWARE\\Microsoft\\Windows\\HTML Help";
inline constexpr char16_t kAppPathsKey[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";
inline constexpr char16_t kRunKey[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr char16_t kUninstallKey[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// The command of the uninstall entry and the arguments of the uninstaller link.
std::u16string UninstallArguments(std::u16string_view installFolder);

}  // namespace zn::setup
