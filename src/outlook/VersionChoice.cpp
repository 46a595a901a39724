/*
 * Decides which installed Outlook version the program works with. GetOutlookVersionToUse gets the
 * install list from InstallationProbes and, when both of its first two entries have a version,
 * asks ChosenIndex which one to use. It stores the chosen version as text in ChosenOutlookVersion.
 * When no version is found, it checks for the store-packaged Office and may open an information
 * page.
 */
#include "outlook/VersionChoice.h"

#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "foundation/WindowsVersion.h"
#include "outlook/ChosenVersion.h"
#include "outlook/InstallationProbes.h"
#include "outlook/Messages.h"
#include "text/Numbers.h"

namespace zn::outlook {

namespace {

// The index the user chose, asking when no usable choice is remembered.
int ChosenIndex(platform::Platform& platform, VersionChoiceUi& ui, const std::vector<TOutlookInstall>& list) {
  foundation::RegistryHelpers reg(platform.registry, platform.system);
  int remembered =
      reg.ReadInteger(foundation::kRootCurrentUser, foundation::kVendorKey, foundation::keys::kOutlookToSave);
  // A remembered index is used only when it is in range and that entry has a version; otherwise
  // the user is asked again.
  if (remembered >= 0 && remembered < static_cast<int>(list.size()) && list[remembered].Version > 0) {
    return remembered;
  }
  VersionChoiceRequest request{messages::kChooseVersionCaption,
                               messages::kChooseVersionText,
                               messages::kRememberChoice,
                               {list[0].NameAndBit, list[1].NameAndBit}};
  VersionChoiceAnswer answer = ui.ChooseOutlookVersion(request);
  // Only button 1 picks the second entry; any other button value picks the first.
  int index = answer.button == 1 ? 1 : 0;
  if (answer.remember) {
    reg.WriteInteger(foundation::kRootCurrentUser, foundation::kVendorKey, foundation::keys::kOutlookToSave,
                     index);
  }
  return index;
}

}  // namespace

bool CheckWindowsStoreVersion(platform::Platform& platform) {
  // Only Windows version codes of 11 or more are checked for the packaged Office folder.
  if (foundation::WindowsVersionCode(platform.system.Version(), platform.prompter) < 11) return false;
  std::u16string local =
      foundation::WithBackslash(platform.folders.Path(platform::ShellFolder::LocalAppData));
  return platform.files.FolderExists(local + u"Packages\\Microsoft.Office.Desktop_8wekyb3d8bbwe\\");
}

bool GetOutlookVersionToUse(platform::Platform& platform, VersionChoiceUi& ui,
                            std::vector<TOutlookInstall>& installList) {
  installList = InstallationProbes(platform).GetInstalledOutlookVersions();
  // Entries 0 and 1 are read without a size check, so the probe list must hold at least two.
  const TOutlookInstall& newest = installList[0];
  const TOutlookInstall& older = installList[1];
  if (newest.Version > 0 && older.Version > 0) {
    ChosenOutlookVersion() = text::IntText(installList[ChosenIndex(platform, ui, installList)].Version);
  } else if (newest.Version > 0) {
    ChosenOutlookVersion() = text::IntText(newest.Version);
  }
  // True whenever entry 0 has a version; when only entry 1 is found, nothing is chosen and the
  // store check below runs.
  if (newest.Version > 0) return true;
  if (CheckWindowsStoreVersion(platform) &&
      foundation::ShowMessageBox(
          platform.prompter, messages::Filled(messages::kStoreEdition, foundation::kProductName),
          foundation::kProductName, foundation::kMsgError, foundation::kBtnYesNo) == platform::kIdYes) {
    ui.OpenWebPage(kStoreEditionInfoUrl);
  }
  return false;
}

}  // namespace zn::outlook
