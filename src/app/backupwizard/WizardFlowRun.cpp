// The backup card of the wizard: the run, its display, a cancel and what is left of it.
#include "app/HelpPages.h"
#include "app/ReportPrinting.h"
#include "app/backupwizard/BackupOverview.h"
#include "app/backupwizard/WizardJob.h"
#include "app/backupwizard/WizardMessages.h"
#include "app/backupwizard/WizardRunContext.h"
#include "backup/FinishBackup.h"
#include "backup/LackOfSpace.h"
#include "backup/ReportFile.h"
#include "backup/RunBackup.h"
#include "backup/RunPreparation.h"
#include "foundation/SettingKeys.h"

namespace zn::app::wizard {

namespace msg = messages;

namespace {

// AviraGuide, and any value outside the enum, ends at kAviraGuideAddress.
std::u16string_view AddressOf(backup::RunPage page) {
  switch (page) {
    case backup::RunPage::LiveCopyDownload:
      return kLiveCopyDownloadAddress;
    case backup::RunPage::AviraGuide:
      break;
  }
  return kAviraGuideAddress;
}

}  // namespace

WizardFlow::~WizardFlow() {
  // The keep-awake request is released only if this flow set awake_.
  if (awake_) services_.keepAwake->StayAwake(false);
}

void WizardFlow::EnterBackupCard() {
  // Once a run has started, re-entering the card only disables Back, so a run never starts twice.
  if (runStarted_) {
    state_.BtnBack.enabled = false;
    return;
  }
  StartRun();
}

void WizardFlow::StartRun() {
  runStarted_ = true;
  // A loaded task brings its own job and state. Otherwise both are built from the selection.
  // fullReport is forced in both cases.
  WizardRun prepared = task_ ? WizardRun{task_->job, task_->state}
                             : PrepareWizardRun(platform_, settings_, opening_.outlook, Selection(),
                                                liveCopy_, opening_.fullReport);
  prepared.state.fullReport = opening_.fullReport;
  run_ = std::make_unique<RunContext>(*this, std::move(prepared), opening_.fullReport);
  state_.overview = BuildOverview(run_->job, selection_.Context());
  // The progress range is the number of overview rows.
  state_.progressMax = static_cast<int>(state_.overview.size());
  state_.progressPosition = 0;
  state_.BtnBack.enabled = false;
  state_.BtnNext.enabled = false;
  view_.Refresh();

  backup::RunHooks hooks = backup::ReportHooks(run_->after);
  hooks.startOutlook = services_.startOutlook;
  hooks.openPage = [this](backup::RunPage page) { OpenPage(AddressOf(page)); };
  if (run_->job.liveCopy) hooks.liveCopy = services_.liveCopy;
  // bZipBusy_ stays true across both RunBackup and FinishBackup.
  bZipBusy_ = true;
  backup::BackupRun backup(platform_, run_->job, run_->state, run_->report, run_->display, std::move(hooks));
  const bool written = backup.RunBackup();
  // A stopped run keeps its archive path, so that DeleteUnfinishedArchive can remove the archive.
  if (run_->state.AllZipStop) unfinishedArchive_ = run_->state.archivePath;

  backup::FinishInput finish;
  finish.archiveWritten = written;
  finish.finished = std::chrono::system_clock::now();
  finish.shutDown = state_.chkShutDown;
  finish.ostExcluded = run_->job.excludeOst;
  const backup::FinishResult result = backup::FinishBackup(run_->after, finish, services_.afterRun);
  bZipBusy_ = false;
  AfterRun(result.closeWizard);
}

// An unattended run whose archive would not fit: nobody is there to choose another folder. The
// shortage goes into the report and the history log, the main window notifies, the program ends.
void WizardFlow::EndForLackOfSpace(const backup::FreeSpaceResult& space) {
  state_.automatText = space.cardText;
  state_.automatTextRed = true;
  runStarted_ = true;
  // task_ is dereferenced here, so this path needs a loaded task.
  run_ = std::make_unique<RunContext>(*this, WizardRun{task_->job, task_->state}, opening_.fullReport);
  backup::EndRunForLackOfSpace(run_->after, space, services_.afterRun);
  AfterRun(true);
}

void WizardFlow::AfterRun(bool closeWizard) {
  runDone_ = true;
  // A stopped run shows an empty bar. A finished run shows a full one.
  state_.progressPosition = stopRequested_ ? 0 : state_.progressMax;
  Buttons();
  // The backup folder is written to the settings only after interactive, non-automation runs.
  if (!Unattended() && !Automation())
    settings_.WriteSettingString(foundation::keys::kBakFolder, run_->state.backupFolder);
  view_.Refresh();
  if (closeWizard || closeAfterRun_) {
    // Closing an unattended run also marks the program to end.
    if (Unattended()) endProgram_ = true;
    view_.CloseWizard();
  }
}

void WizardFlow::Stop() {
  stopRequested_ = true;
  state_.lblPercent = 0;
  state_.progressPosition = 0;
  // Next becomes Report and Cancel becomes End.
  state_.BtnNext = {msg::kReport, true, true};
  state_.BtnCancel.caption = msg::kEnd;
  // The history log gets its status line once, when the stopped run has ended.
  view_.Refresh();
}

// A cancelled run leaves neither its archive nor its report behind.
void WizardFlow::DeleteUnfinishedArchive() {
  if (unfinishedArchive_.empty()) return;
  auto& files = platform_.files;
  files.RemoveFile(unfinishedArchive_);
  const std::u16string report = backup::ReportFileName(unfinishedArchive_);
  // The report name is removed from both the backup folder and the temp folder. Clearing the path
  // afterwards makes a second call do nothing.
  for (const std::u16string* folder : {&run_->state.backupFolder, &run_->state.tempFolder})
    files.RemoveFile(*folder + report);
  unfinishedArchive_.clear();
}

void WizardFlow::btnPrintClick() {
  // Without a printer or without a run the click does nothing.
  if (!services_.afterRun.printer || !run_) return;
  state_.LblStatus = kPrintingReport;
  view_.Refresh();
  services_.afterRun.printer->PrintReport(run_->report.Text());
}

void WizardFlow::chkShutDownClick(bool ticked) {
  state_.chkShutDown = ticked;
}

}  // namespace zn::app::wizard
