// The automation panel of the last selection card and the task card: the task file, the
// scheduler entry and the shortcut that start an unattended backup.
#include "app/backupwizard/WizardFlow.h"
#include "app/backupwizard/WizardTaskFile.h"
#include "automation/Messages.h"
#include "automation/SchedulerEntry.h"
#include "automation/TaskShortcut.h"

namespace zn::app::wizard {

namespace {

// kTaskFileSaved and kAutomationCreated rank what the automation panel has achieved and are stored
// in state_.BtnCancelTag, where the higher value means the further step.
constexpr int kTaskFileSaved = 1;
constexpr int kAutomationCreated = 2;

}  // namespace

// The task file is offered in the backup folder and built from the current selection. The saved
// path is kept, and the wizard moves to the task card, only when SaveTaskFile returns a non-empty
// path. A cancelled dialog or a failed save leaves everything as it was.
void WizardFlow::BtnSaveBatchClick() {
  SaveFileRequest request;
  request.filter = automation::messages::kTaskFileFilter;
  request.title = automation::messages::kTaskFileTitle;
  request.defaultExtension = u"zvt";
  request.startFolder = backupFolder_;
  const std::optional<std::u16string> chosen = view_.AskSaveFile(request);
  if (!chosen) return;
  const automation::TaskFile task = WizardTaskFile(platform_, Selection(), state_.chkAllPST, closeEdge_);
  const std::u16string saved = automation::SaveTaskFile(platform_, task, *chosen, true, backupFolder_);
  if (saved.empty()) return;
  savedTaskFile_ = saved;
  // std::max keeps a 2, already set by a shortcut or a scheduler entry, from dropping back to 1
  // when another task file is saved afterwards.
  state_.BtnCancelTag = std::max(state_.BtnCancelTag, kTaskFileSaved);
  GoTo(WizardCard::CardTask);
}

void WizardFlow::btnSaveLinkClick() {
  SaveFileRequest request;
  request.filter = automation::messages::kShortcutFilter;
  request.title = automation::messages::kShortcutTitle;
  request.defaultExtension = u"lnk";
  request.startFolder = platform_.folders.Path(platform::ShellFolder::Desktop);
  const std::optional<std::u16string> chosen = view_.AskSaveFile(request);
  if (!chosen) return;
  const automation::TaskFile task = WizardTaskFile(platform_, Selection(), state_.chkAllPST, closeEdge_);
  // The shortcut carries the same task as the task file, plus the program path and the backup
  // folder.
  const automation::ShortcutResult result = automation::CreateTaskShortcut(
      platform_, task, {*chosen, platform_.system.ProgramPath(), backupFolder_});
  // Only a Created result marks the automation as done. The view is refreshed either way.
  if (result == automation::ShortcutResult::Created) state_.BtnCancelTag = kAutomationCreated;
  view_.Refresh();
}

void WizardFlow::btnCreateTaskClick(const TaskCardInput& input) {
  // A scheduler entry needs the task file that BtnSaveBatchClick saved, so the click does nothing
  // until one exists.
  if (savedTaskFile_.empty()) return;
  // The input is stored before the request, so the card keeps what was typed whatever the
  // scheduler answers.
  state_.task = input;
  automation::SchedulerRequest request;
  request.name = input.edtaskName;
  request.schedule = ScheduleOf(input);
  request.program = platform_.system.ProgramPath();
  request.taskFile = savedTaskFile_;
  switch (automation::CreateSchedulerEntry(platform_, request)) {
    case automation::SchedulerResult::Created:
      state_.BtnCancelTag = kAutomationCreated;
      break;
    case automation::SchedulerResult::NameRefused:
      // A refused name sends the focus back to the name field. A refused schedule and a failure
      // leave the tag untouched.
      view_.FocusControl(u"edtaskName");
      break;
    case automation::SchedulerResult::ScheduleRefused:
    case automation::SchedulerResult::Failed:
      break;
  }
  view_.Refresh();
}

}  // namespace zn::app::wizard
