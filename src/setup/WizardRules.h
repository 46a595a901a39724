#pragma once
// The installation wizard's rules that need no window: which page follows which, the default
// installation folder, what the folder fields accept, and what happens when the wizard closes
// after the installation.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/RegistryHelpers.h"
#include "platform/FileSystem.h"
#include "platform/ShellFolders.h"
#include "setup/InstallScript.h"

namespace zn::setup {

enum WizardPage : int {
  kPageWelcome = 0,
  kPageLicence = 1,
  kPageTarget = 2,
  kPageOptions = 3,
  kPageProgramGroup = 4,
  kPageReady = 5,
  kPageInstalling = 6,
  kPageFinished = 7,
};

// The licence page is left out when there is no licence text.
int NextPage(int page, bool hasLicence);
int PreviousPage(int page, bool hasLicence);

// The folder of an earlier installation (UpdateRegKey "ROOT\key;value"), without a trailing
// backslash unless it is a drive root; otherwise Program Files + DefaultTargetFolder.
std::u16string DefaultInstallFolder(const InstallScript& script, foundation::RegistryHelpers& registry,
                                    platform::ShellFolders& folders);

// A folder picked with "Durchsuchen...": taken as it is when it already names the product's
// folder (DefaultTargetFolder, without regard to case), otherwise with that folder appended.
std::u16string BrowsedInstallFolder(std::u16string_view picked, std::u16string_view defaultTargetFolder);

// The folder fields drop * / < > ? | as they are typed.
std::u16string WithoutFieldForbidden(std::u16string_view text);

// The installation folder lies in the setup program's own folder (or is it).
bool InSetupFolder(std::u16string_view field, std::u16string_view setupFolder);

// The page-7 boxes and what "Schließen" then starts.
struct FinishPlan {
  bool readmeEnabled = false;  // also checked
  bool startShown = false;
  bool startEnabled = false;  // also checked
  std::u16string installExe;  // after "/DONTWAIT" was cut off
};
FinishPlan PlanFinish(const InstallScript& script, std::u16string_view installFolder, bool additionalChosen,
                      platform::FileSystem& files);

// What "Schließen" opens and starts, in order. InstallExe is started only when its program lies
// in the installation folder (a program named without a folder is taken there) or in the setup
// folder; otherwise it lands in refused.
struct FinishStep {
  bool open = false;  // shell "open", else a program started with a normal window
  std::u16string command;
  bool operator==(const FinishStep&) const = default;
};
std::vector<FinishStep> FinishSteps(const InstallScript& script, const FinishPlan& plan,
                                    std::u16string_view installFolder, std::u16string_view setupFolder,
                                    bool readmeChecked, bool startChecked, std::u16string& refused);

}  // namespace zn::setup
