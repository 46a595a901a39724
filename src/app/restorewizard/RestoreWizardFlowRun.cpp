// "8 Wiederherstellung": the choices become the session, the run shows itself on the card, and
// what follows it (the log, the account passwords, Outlook started with what the run asks for).
#include <algorithm>

#include "app/restorewizard/RestoreWizardFlow.h"
#include "app/restorewizard/RestoreWizardMessages.h"
#include "app/restorewizard/RestoreWizardRunDisplay.h"
#include "backup/BackupArchive.h"
#include "foundation/MessageBox.h"
#include "restore/AccountPasswordRestore.h"
#include "restore/RestoreRun.h"
#include "text/Trim.h"

namespace zn::app::restorewizard {

namespace msg = messages;

namespace {

// The check boxes that choose no element of their own.
constexpr std::u16string_view kNoElement[] = {u"IEDelete", u"WithoutOutlook", u"OwnFilesIgnore"};

}  // namespace

RestoreWizardFlow::~RestoreWizardFlow() = default;

// The wizard's lines become the session that the run reads; StartRun calls this first, so every
// later change to the lines is ignored.
void RestoreWizardFlow::FillSession() {
  const bool withoutOutlook = Mode(RestoreWizardMode::WithoutOutlook) || Checked(u"WithoutOutlook");
  // Image mode wins over without-Outlook, so image mode with the box ticked still runs as
  // ProfileImage.
  session_.mode = Mode(RestoreWizardMode::ProfileImage) ? restore::RestoreMode::ProfileImage
                  : withoutOutlook                      ? restore::RestoreMode::WithoutOutlook
                                                        : restore::RestoreMode::Selective;
  session_.elements.clear();
  for (const ElementLine& line : state_.elements) {
    // Lines in kNoElement never become elements; what they mean is written to separate session
    // fields below.
    if (std::find(std::begin(kNoElement), std::end(kNoElement), line.key) != std::end(kNoElement)) continue;
    if (Checked(line.key)) session_.elements.insert(line.key);
  }
  // Own files are ignored when the box is ticked or every entry has been removed; otherwise
  // "OwnFiles" is added as an element.
  session_.ignoreOwnFiles = Line(u"OwnFilesIgnore").checked || state_.ownFiles.empty();
  if (!session_.ignoreOwnFiles) session_.elements.insert(u"OwnFiles");
  // The remaining list is passed on only after a removal; otherwise the session gets an empty
  // vector.
  session_.ownFiles = ownFilesRemoved_ ? ownFilesStored_ : std::vector<std::u16string>();
  // Deleting favorites needs both IE and IEDelete to be chosen.
  session_.deleteFavorites = Checked(u"IE") && Checked(u"IEDelete");
  for (auto& item : session_.dataFiles) {
    const auto row = std::find_if(state_.dataFiles.begin(), state_.dataFiles.end(),
                                  [&](const RestoreDataFileRow& r) { return r.index == item.index; });
    item.ticked = row != state_.dataFiles.end() && row->ticked;
  }
  session_.MainFileCopied = session_.MainFileRenamed = false;
  session_.fullReport = opening_.fullReport;
}

void RestoreWizardFlow::StartRun() {
  // This guard stops a second run, including a new start while one is still going.
  if (running_ || runDone_) return;
  FillSession();
  running_ = true;
  state_.busy = true;
  state_.BtnBack.enabled = state_.BtnNext.enabled = false;
  // The overview shows the lines of what will run, in the order of the comment.
  state_.overview.clear();
  // The overview lists the data files first, then the chosen elements in line order, then own
  // files, and progressMax is their count; for example, ticked data files plus Filter and Cats
  // give 3.
  if (std::any_of(session_.dataFiles.begin(), session_.dataFiles.end(),
                  [](const auto& f) { return f.ticked; }))
    state_.overview.push_back({u"DataFiles"});
  for (const ElementLine& line : state_.elements)
    if (session_.Chosen(line.key)) state_.overview.push_back({line.key});
  if (session_.Chosen(u"OwnFiles")) state_.overview.push_back({u"OwnFiles"});
  state_.report.clear();
  state_.progressPosition = 0;
  state_.progressMax = static_cast<int>(state_.overview.size());
  view_.Refresh();

  // The display and report are members because the saveLog hook and SaveLogs use report_ both
  // during and after the run.
  display_ = std::make_unique<RunDisplay>(*this);
  report_ = std::make_unique<backup::BackupReport>(*display_, opening_.fullReport);
  restore::RestoreHooks hooks;
  // During the run, logs are saved with the stamp "TimerTemp"; after it, with ArchiveStamp of the
  // current time.
  hooks.saveLog = [this] { SaveLogs(u"TimerTemp"); };
  restore::RestoreRun run(platform_, session_, *report_, *display_, view_, std::move(hooks));
  run.RunRestore();
  running_ = false;
  SaveLogs(backup::ArchiveStamp(platform_.locale.Now()));
  // A stop request closes the wizard once the logs are saved, skipping AfterRun and its messages.
  if (stopRequested_) {
    runDone_ = true;
    view_.CloseWizard();
    return;
  }
  if (!run.Shortages().empty()) view_.ShowDataFileSpace(run.Shortages());
  AfterRun();
}

void RestoreWizardFlow::SaveLogs(std::u16string_view fullReportStamp) {
  restore::SaveRestoreLog(platform_, session_, *report_);
  if (report_->FullReport())
    restore::SaveBesideBackup(platform_, session_, u"FullReport_" + std::u16string(fullReportStamp) + u".log",
                              report_->FullReportText());
}

void RestoreWizardFlow::AfterRun() {
  runDone_ = true;
  state_.busy = false;
  Buttons();
  state_.progressPosition = state_.progressMax;
  view_.Refresh();
  // Account passwords are offered only when the run extracted them and layout_ is at least 7.
  if (session_.accountPasswordsExtracted && layout_ >= 7) AskForAccountPasswords();
  if (!Mode(RestoreWizardMode::WithoutOutlook) && services_.startOutlook) {
    // With an NK2 import, Outlook starts only on a Yes, with /importnk2 in front of the start
    // options; otherwise it starts when the options are not blank.
    if (session_.importNk2) {
      if (Ask(msg::kImportNk2)) services_.startOutlook(u"/importnk2" + session_.OStartOptions);
    } else if (!text::Trim(session_.OStartOptions).empty()) {
      services_.startOutlook(session_.OStartOptions);
    }
  }
  ShowMessage(msg::kRestoreDone, foundation::kMsgInformation, foundation::kBtnOk);
}

// The list travels inside the encrypted backup and is read from there again, into memory only.
void RestoreWizardFlow::AskForAccountPasswords() {
  // The list is read through a throwaway report and shown only when reading succeeds.
  if (!Ask(msg::kShowPasswords)) return;
  backup::RunObserver quiet;
  backup::BackupReport report(quiet);
  restore::RestoreContext context{platform_, session_, report, quiet, view_};
  restore::RestoreArchiveEvents events(context);
  restore::RestoreArchive archive(context, events);
  restore::AccountPasswordList list;
  bool failed = false;
  if (restore::ReadAccountPasswordList(context, archive, list, failed))
    view_.ShowAccountPasswords(list.Text());
}

}  // namespace zn::app::restorewizard
