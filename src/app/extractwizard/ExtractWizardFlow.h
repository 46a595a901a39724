#pragma once
// The extract wizard without its windows: the backup and profile card, the data-file card, the
// checks before extracting with their messages, the extraction of the chosen data files into a
// folder and their attaching to the chosen profile. The form TWizard3Dlg implements
// ExtractWizardView, renders State() when told to, and passes each user action to the method
// named after its control and event.
//
// Opening: construct, then FormShow when the window shows. Closing: the form's close query asks
// FormCloseQuery and closes only when it agrees.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/extractwizard/ExtractWizardView.h"
#include "app/extractwizard/ExtractWizardViewState.h"
#include "archive/ZipReader.h"
#include "foundation/SettingsStore.h"
#include "outlook/MailProfile.h"
#include "outlook/OutlookInstall.h"
#include "platform/OutlookAutomation.h"
#include "platform/Platform.h"

namespace zn::app::extractwizard {

struct ExtractWizardOpening {
  outlook::TOutlookInstall outlook;  // the Outlook in use
  std::u16string buttonCaption;      // the main window's extract button
  int windowsCode = 11;              // for the Outlook display names
};

// What the main window lends the wizard.
struct ExtractWizardServices {
  // Outlook's automation; null or not available: the files are attached through the profile's
  // registry entries.
  platform::OutlookAutomation* automation = nullptr;
  // Closes a running Outlook as before a backup; false when it stays open. Without it a running
  // Outlook keeps the files from being attached through the registry.
  std::function<bool()> closeOutlook;
};

class ExtractWizardFlow {
 public:
  ExtractWizardFlow(platform::Platform& platform, ExtractWizardView& view, ExtractWizardOpening opening,
                    ExtractWizardServices services = {});
  ExtractWizardFlow(const ExtractWizardFlow&) = delete;
  ExtractWizardFlow& operator=(const ExtractWizardFlow&) = delete;

  const ExtractWizardViewState& State() const { return state_; }

  // The form's events.
  void FormShow();
  bool FormCloseQuery();
  void BtnNextClick();
  void BtnBackClick();
  void BtnHelpClick();
  // While extracting: asks, and a yes stops the extraction at the engine's next event. Otherwise
  // it closes the wizard.
  void BtnCloseClick();

  // "Auswahl des Backups".
  void EditFolderExit(std::u16string_view folder);  // the folder field was left
  void BtnChangeClick();                            // "Ändern": a folder chooser
  void BackupListChange(int index);
  void ProfileListChange(int index);

  // "Auswahl der Datendateien".
  void DataFileClick(size_t row, bool ticked);
  void EditTargetExit(std::u16string_view folder);
  void BtnTargetClick();   // the button next to the target field
  void BtnExtractClick();  // "Datendateien e&xtrahieren"

 private:
  class Events;
  struct Planned {
    size_t row = 0;
    size_t entry = 0;
    std::u16string name;  // in the target folder
    uint64_t size = 0;
  };

  // ExtractWizardFlow.cpp: the cards.
  void FillBackupList(std::u16string_view select);
  void ShowBackup();
  bool LeaveSelectCard();
  void EnterExtractCard();
  void Buttons();
  std::u16string ArchivePath() const;
  bool ProfileChosen() const { return state_.profileIndex >= 0; }

  // ExtractWizardFlowExtract.cpp: extracting and attaching.
  bool ReadyToAttach();
  bool Extract();
  bool PlanNames(archive::ZipReader& reader, std::vector<Planned>& plan);
  bool EnoughSpace(const std::vector<Planned>& plan);
  std::vector<std::u16string> RunExtraction(archive::ZipReader& reader, const std::vector<Planned>& plan,
                                            Events& events);
  void Attach(const std::vector<std::u16string>& files);
  bool AutomationAvailable() const;
  void EndExtraction();
  void ShowPercent(double percent);

  int ShowMessage(const std::u16string& text, uint32_t kind, uint32_t buttons);
  void ShowError(const std::u16string& text);

  platform::Platform& platform_;
  ExtractWizardView& view_;
  ExtractWizardOpening opening_;
  ExtractWizardServices services_;
  foundation::SettingsStore settings_;
  ExtractWizardViewState state_;

  std::u16string folder_;  // the backups' folder, expanded, with trailing backslash
  std::string password_;
  bool passwordChecked_ = false;
  std::vector<outlook::MailProfile> profiles_;
  std::u16string profileRoot_;
  std::u16string targetFolder_;  // expanded, with trailing backslash

  bool busy_ = false;           // bZipBusy
  bool extracting_ = false;     // the extraction is on the call stack, stopped or not
  bool closeAfter_ = false;     // the free-space dialog was shown: the wizard closes
  bool stopRequested_ = false;  // AllZipStop
  int shownPercent_ = -1;       // iRemProgress
};

}  // namespace zn::app::extractwizard
