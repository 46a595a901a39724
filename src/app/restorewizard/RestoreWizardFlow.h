#pragma once
// The restore wizard without its windows: which card is shown, the buttons' captions and states,
// the checks of every card with their messages, the choices the cards collect, and the restore run
// with what follows it. The form TWizard2Dlg implements RestoreWizardView, renders State() when
// told to, and passes each user action to the method named after its control and event.
//
// Opening: construct, then FormShow when the window shows. Closing: the form's close query asks
// FormCloseQuery and closes only when it agrees.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/restorewizard/RestoreWizardView.h"
#include "app/restorewizard/RestoreWizardViewState.h"
#include "backup/BackupReport.h"
#include "backup/ElementTable.h"
#include "foundation/SettingsStore.h"
#include "outlook/MailProfile.h"
#include "outlook/OutlookInstall.h"
#include "platform/Platform.h"
#include "restore/RestoreSession.h"

namespace zn::app::restorewizard {

struct RestoreWizardOpening {
  outlook::TOutlookInstall outlook;  // the Outlook in use; Version 0 when none is installed
  std::u16string buttonCaption;      // the main window's restore button ("Daten &wiederherstellen")
  bool fullReport = false;           // "/FULLREPORT"
  int windowsCode = 11;              // for the Outlook display names
};

// What the main window lends the wizard; what is not given is left out.
struct RestoreWizardServices {
  // Stops the synchronisation programs (CheckSyncingNet and CheckSimpleSyn with stop) and keeps
  // the marker of the one stopped, so that the main window starts it again afterwards.
  std::function<void()> stopSyncPrograms;
  // Starts "outlook.exe" with these parameters (" /importnk2 /remigratecategories").
  std::function<void(std::u16string_view parameters)> startOutlook;
  std::function<void(std::u16string_view)> notify;  // the main window's notifications
};

class RestoreWizardFlow {
 public:
  RestoreWizardFlow(platform::Platform& platform, RestoreWizardView& view, RestoreWizardOpening opening,
                    RestoreWizardServices services = {});
  ~RestoreWizardFlow();
  RestoreWizardFlow(const RestoreWizardFlow&) = delete;
  RestoreWizardFlow& operator=(const RestoreWizardFlow&) = delete;

  const RestoreWizardViewState& State() const { return state_; }
  // The session the cards filled; after the run, what the run left in it.
  const restore::RestoreSession& Session() const { return session_; }

  // The form's events.
  void FormShow();
  bool FormCloseQuery();

  void BtnNextClick();
  void BtnBackClick();
  void BtnHelpClick();
  // During the run: asks, and a yes stops the run and closes the wizard once it has stopped.
  // Otherwise it closes the wizard.
  void BtnCancelClick();

  // "0 Art der Wiederherstellung".
  void BtnProfileImageClick();    // "Outlook-&Profil 1:1 wiederherstellen"
  void BtnSelectiveClick();       // "&Outlook-Daten auswählen und wiederherstellen"
  void BtnWithoutOutlookClick();  // "Daten ohne Outlook wiederherstellen"

  // "1 Auswahl des Backups".
  void EditFolderExit(std::u16string_view folder);  // the folder field was left
  void BtnChangeClick();                            // "Ändern"
  void BackupListChange(int index);

  // "2 Auswahl des Profils".
  void ProfileListChange(int index);

  // "3 Auswahl der Daten" to "6 Eigene Dateien": every check box by its key ("Pop3", "IE",
  // "IEDelete", "WithoutOutlook", "OwnFilesIgnore", ...).
  void ElementClick(std::u16string_view key, bool checked);
  void DataFileClick(size_t row, bool ticked);
  void DataFilesAll(bool ticked);             // the All/None panel of the data-file list
  void BtnAllClick(RestoreWizardCard card);   // "A&lles" of the options or additional data
  void BtnNoneClick(RestoreWizardCard card);  // "Ke&ine"
  void OwnFileSelectionChange(const std::vector<size_t>& rows);
  void BtnRemoveClick(const std::vector<size_t>& rows);  // "&Entfernen", also the Delete key

 private:
  class RunDisplay;

  // Navigation (RestoreWizardFlow.cpp).
  void GoTo(RestoreWizardCard card);
  void Buttons();
  void ChooseMode(RestoreWizardMode mode);
  bool OutlookReady();
  bool Closeable() const;
  void RemoveTemporaryFiles();

  // "1 Auswahl des Backups" (RestoreWizardFlowBackup.cpp).
  void FillBackupList(std::u16string_view select);
  void ShowBackup();
  void ReadComment(const std::u16string& path);
  void ImageTests();
  bool LeaveBackupCard();
  bool NextAllowedOnBackup() const;
  std::u16string ArchivePath() const;

  // The cards (RestoreWizardFlowCards.cpp).
  void EnterProfileCard();
  bool LeaveProfileCard();
  bool ProfileChosen() const;
  void ContinueWithoutOutlook();
  void EnterElementCard();
  bool LeaveElementCard();
  void BuildDataFiles();
  void OfferElements();
  void OfferBrowsers();
  void LinkFirstDataFile();
  void ReadOwnFileList(archive::ZipReader& reader);
  void EnterOfficeBrowserCard();
  bool LeaveOfficeBrowserCard();
  void EnterSummaryCard();
  bool SomethingChosen() const;
  ElementLine& Line(std::u16string_view key);
  const ElementLine* FindLine(std::u16string_view key) const;
  void Offer(std::u16string_view key, bool available);
  void Untick(std::u16string_view key, bool disable = false);
  void TickAll(RestoreWizardCard card, bool ticked);

  // The run (RestoreWizardFlowRun.cpp).
  void StartRun();
  void FillSession();
  void SaveLogs(std::u16string_view fullReportStamp);
  void AfterRun();
  void AskForAccountPasswords();

  int ShowMessage(const std::u16string& text, uint32_t kind, uint32_t buttons);
  void ShowError(const std::u16string& text);
  bool Ask(const std::u16string& text);
  bool OutlookInstalled() const { return opening_.outlook.Version > 0; }
  bool Mode(RestoreWizardMode mode) const { return state_.mode == mode; }
  bool Checked(std::u16string_view key) const;
  bool Saved(std::u16string_view key) const;

  platform::Platform& platform_;
  RestoreWizardView& view_;
  RestoreWizardOpening opening_;
  RestoreWizardServices services_;
  foundation::SettingsStore settings_;
  RestoreWizardViewState state_;
  ElementLine unknownLine_;
  restore::RestoreSession session_;
  backup::ElementContext browsers_;

  // The chosen backup.
  std::u16string folder_;          // expanded, with trailing backslash
  std::u16string programVersion_;  // "Zentrova"/"Version" of the backup
  int layout_ = 0;                 // "VerBackupFile"; 0 unreadable
  bool imageTestsPassed_ = false;
  bool backupChanged_ = true;  // BackupFileOrIdentityChanged: the element lists must be rebuilt
  bool passwordChecked_ = false;

  // The target profile.
  std::vector<outlook::MailProfile> profiles_;
  bool profileRefused_ = false;                 // the user was told its name may not come through
  bool elementsNext_ = true;                    // card 3 refused to go on (an older Outlook here)
  std::vector<std::u16string> ownFilesStored_;  // as the list names them, beside state_.ownFiles
  bool ownFilesRemoved_ = false;

  // The run.
  std::unique_ptr<RunDisplay> display_;
  std::unique_ptr<backup::BackupReport> report_;
  bool running_ = false;
  bool stopRequested_ = false;
  bool runDone_ = false;
};

}  // namespace zn::app::restorewizard
