#pragma once
// The backup wizard without its windows: which card is shown, the buttons' captions and states,
// the checks of every card with their messages, the selection the cards build, the run and what
// follows it, and the automation (task file, scheduler entry, shortcut). The form TWizardDlg
// implements WizardView, renders State() when told to, and passes each user action to the
// method named after its control and event.
//
// Opening: construct, then FormShow when the window shows; the view posts itself a message and
// calls DeferredStart from its handler. Closing: the form's close query asks FormCloseQuery and,
// when it agrees, calls FormClose; EndProgram then tells the main window to end the program.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/backupwizard/TaskCardInput.h"
#include "app/backupwizard/WizardSelection.h"
#include "app/backupwizard/WizardView.h"
#include "app/backupwizard/WizardViewState.h"
#include "backup/AfterRunServices.h"
#include "backup/BackupSelection.h"
#include "backup/DataFileList.h"
#include "backup/FreeSpaceCheck.h"
#include "backup/OwnFileList.h"
#include "backup/UnattendedBackup.h"
#include "foundation/SettingsStore.h"
#include "livecopy/LiveCopyClient.h"
#include "outlook/MailProfile.h"
#include "outlook/OutlookInstall.h"
#include "platform/KeepAwake.h"
#include "platform/Platform.h"
#include "platform/ShellLauncher.h"

namespace zn::app::wizard {

// How the main window opened the wizard.
enum class WizardMode {
  Interactive,  // a backup now
  Automation,   // bSetAutomat: the user prepares an automated backup (task file, scheduler, shortcut)
  Scheduler,    // bScheduler: the unattended run of a task file
};

struct WizardOpening {
  WizardMode mode = WizardMode::Interactive;
  std::u16string strSchedulerParam;  // Scheduler: the task file
  // The caption of the main window's backup button (automation mode: its automation button).
  std::u16string buttonCaption;
  outlook::TOutlookInstall outlook;  // the Outlook in use; Version 0 when none is installed
  bool fullReport = false;           // "/FULLREPORT"
};

// What the main window and the form lend the wizard; what is not given is left out.
struct WizardServices {
  backup::AfterRunServices afterRun;  // hints (also the wizard's own), printer, report mail, shutdown
  platform::ShellLauncher* launcher = nullptr;  // the maker's help pages
  platform::KeepAwake* keepAwake = nullptr;
  livecopy::LiveCopyClient* liveCopy = nullptr;
  std::function<void(std::u16string_view)> notify;  // the main window's notifications
  std::function<void()> startOutlook;               // the main window starts Outlook again after a run
};

class WizardFlow {
 public:
  WizardFlow(platform::Platform& platform, WizardView& view, WizardOpening opening, WizardServices services);
  ~WizardFlow();
  WizardFlow(const WizardFlow&) = delete;
  WizardFlow& operator=(const WizardFlow&) = delete;

  const WizardViewState& State() const { return state_; }
  // After the form closed: the main window ends the program (unattended run, "stopProgram").
  bool EndProgram() const { return endProgram_; }

  // The form's events.
  void FormShow();
  void DeferredStart();
  void StartTimerFired();
  bool FormCloseQuery();
  void FormClose();

  void BtnNextClick();
  void BtnBackClick();
  void BtnCancelClick();
  void btnPrintClick();

  // "00 Art der Sicherung".
  void BtnOutlookBackupClick();  // "&Outlook-Daten auswählen und sichern"
  void BtnBrowserBackupClick();  // "&Browser-Daten und Eigene Dateien sichern"
  void BtnFullBackupClick();     // "1-Klick Outlook-&Vollbackup"

  // "01 Profil wählen".
  void IdentChange(int index);
  void EditBackupDirChange(std::u16string_view folder);
  void BtnChangeFolderClick();  // "Ändern"
  void EditCommentChange(std::u16string_view comment);
  void editPWChange(std::u16string_view password);  // also updates the quality bar
  void editPWWdhChange(std::u16string_view repetition);

  // "02 Datendateien".
  void ListBoxDatendateiClick(size_t row, bool ticked);
  void chkAllPSTClick(bool ticked);

  // "03 Elemente" to "05 Office + Browser"; a tick of CBSave9 decides CBSave9PW.
  void ElementClick(std::u16string_view checkBox, bool ticked);
  void btnAllClick(backup::ElementCard card);   // "A&lle"
  void btnNoneClick(backup::ElementCard card);  // "Ke&ine"
  void chkRememberSelectionClick(bool ticked);

  // "06 Eigene Dateien".
  void BtnAddFilesClick();
  void BtnAddFolderClick();
  void BtnRemoveFileClick(const std::vector<size_t>& rows);
  void ChkRemFilesClick(bool ticked);

  // The automation panel of "07 Ende der Auswahl" and "10 Aufgabenplaner".
  void BtnSaveBatchClick();  // "Aufgabenplaner": save the task file, show the task card
  void btnSaveLinkClick();   // "&Verknüpfung"
  void btnCreateTaskClick(const TaskCardInput& input);  // "Anlegen"

  // "08 Backup".
  void chkShutDownClick(bool ticked);

 private:
  class RunDisplay;
  struct RunContext;

  // Start (WizardFlow.cpp).
  void ListProfiles();
  void StartWithoutOutlook();
  void StartUnattended();
  void GiveUpAtDrive();

  // Navigation (WizardFlow.cpp).
  void GoTo(WizardCard card);
  void Buttons();
  void EnterCard(WizardCard card);
  bool CloseQuestion(const char16_t* question);

  // The cards (WizardFlowCards.cpp).
  bool LeaveProfileCard();
  void UseNoOutlookProfile();
  void EnterDataFileCard();
  bool LeaveDataFileCard();
  void EnterElementCards();
  bool LeaveOfficeBrowserCard();
  void EnterOwnFilesCard();
  bool LeaveOwnFilesCard();
  void EnterAutomatCard();
  bool CheckFreeSpace();
  void Remember();
  void SyncElements();
  void SyncDataFiles();
  void FullBackupSelection();

  // The selection.
  const outlook::MailProfile& ChosenProfile() const;
  std::u16string ProfileShown() const;
  WizardSelection Selection() const;
  size_t TickedDataFiles() const;
  bool OutlookInstalled() const { return opening_.outlook.Version > 0; }
  bool Automation() const { return opening_.mode == WizardMode::Automation; }
  bool Unattended() const { return opening_.mode == WizardMode::Scheduler; }
  void ShowError(const std::u16string& text);
  int Ask(const std::u16string& text, uint32_t buttons);
  void OpenPage(std::u16string_view address);
  void Hint(std::u16string_view text, std::u16string_view key);

  // The run (WizardFlowRun.cpp).
  void EnterBackupCard();
  void StartRun();
  void EndForLackOfSpace(const backup::FreeSpaceResult& space);
  void AfterRun(bool closeWizard);
  void Stop();
  void DeleteUnfinishedArchive();

  platform::Platform& platform_;
  WizardView& view_;
  WizardOpening opening_;
  WizardServices services_;
  foundation::SettingsStore settings_;
  WizardViewState state_;

  // Selection.
  std::vector<outlook::MailProfile> profiles_;
  std::u16string defaultProfile_;
  outlook::MailProfile noOutlookProfile_;
  int dataFilesFor_ = -1;  // the profile whose data-file list is built
  int elementsFor_ = -1;   // the profile whose element ticks were offered
  std::vector<backup::DataFileEntry> dataFiles_;
  backup::BackupSelection selection_;
  backup::OwnFileList ownFiles_;
  std::u16string password_, repetition_;
  std::u16string backupFolder_, tempFolder_;
  bool liveCopy_ = false;
  bool closeEdge_ = true;
  bool browserOnly_ = false;
  std::optional<backup::PreparedTaskRun> task_;  // the unattended run of the task file
  std::u16string savedTaskFile_;

  // Run.
  std::unique_ptr<RunContext> run_;
  bool runStarted_ = false;  // a wizard runs once
  bool runDone_ = false;
  bool bZipBusy_ = false;
  bool stopRequested_ = false;
  bool closeAfterRun_ = false;
  bool endProgram_ = false;
  bool awake_ = false;
  std::u16string unfinishedArchive_;
};

}  // namespace zn::app::wizard
