#pragma once
// Returns Outlook to the state of a fresh installation for the user: its data folders, the mail
// profiles and Outlook's option keys, in any combination. With the recycle bin chosen everything
// can be brought back: files go to the recycle bin, and each key is first saved as a registry file
// on the desktop (KeyExport), deleted only once that file holds all of it, and the file then goes
// to the recycle bin as well. Nothing is deleted while Outlook runs.

#include <string>
#include <vector>

#include "app/tools/ToolContext.h"

namespace zn::app::tools {

struct ResetChoice {
  bool outlookData = false;       // chkOutlookData
  bool registryProfiles = false;  // chkRegistryProfiles
  bool registryOptions = false;   // chkRegistryOptions
  bool trashcan = true;           // chkTrashcan
};

// btnOk: at least one of the three things to delete is chosen.
bool ResetAllowed(const ResetChoice& choice);

class OutlookReset {
 public:
  explicit OutlookReset(ToolContext context);

  // Asks, refuses while Outlook runs, resets and tells the outcome. False when nothing was done.
  bool Run(const ResetChoice& choice);

 private:
  enum class Step { Done, Stopped };
  void DeleteData(bool trash);
  Step DeleteProfiles(bool trash);
  Step DeleteOptions(bool trash);
  // Deletes the key; with trash only after it was saved to the desktop file, which then goes to
  // the recycle bin.
  Step RemoveKey(const std::u16string& key, std::u16string_view fileName, bool trash);
  Step ExportAndDelete(const std::u16string& key, std::u16string_view fileName);
  // Saves the profiles below the version's Outlook key so that an options reset keeps them.
  Step KeepProfiles(bool& kept);
  void ReimportProfiles();
  std::u16string DesktopFile(std::u16string_view fileName);
  // The reset ends at a desktop file of an earlier run that cannot be deleted.
  void StopForStaleFile(std::u16string_view fileName);
  void TellOutcome();

  ToolContext context_;
  platform::Platform& platform_;
  int version_;
  std::vector<std::u16string> keptKeys_;
  std::u16string notReimported_;
};

}  // namespace zn::app::tools
