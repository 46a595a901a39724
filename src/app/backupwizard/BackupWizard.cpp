/*
 * Puts the backup wizard's logic, held in WizardFlow, onto its form: Wire hands every control
 * event to a flow handler, and Refresh draws the flow's view state onto the controls, touching
 * most controls only where their content differs. The class also serves the flow's requests to the
 * window, such as file and folder dialogs, focus, showing or hiding, the start timer and a posted
 * deferred start. Run shows the form modally and returns what the flow says about ending the
 * program. The rendering_ flag set during Refresh keeps edit changes caused by rendering from
 * going back to the flow.
 */
#include "app/backupwizard/BackupWizard.h"

#include <windows.h>

#include "app/TDiskFreeDlg.h"
#include "app/backupwizard/WizardRendering.h"
#include "foundation/SizeFormat.h"
#include "text/Format.h"
#include "text/Numbers.h"
#include "ui/CommonDialogs.h"
#include "ui/MessageLoop.h"

namespace zn::app::wizard {
namespace {

// A private window message; posting it lets the flow's deferred start run only after the current
// message has been handled.
constexpr UINT kDeferredStart = WM_APP + 31;

void SetTextIfOther(ui::Edit& edit, std::u16string_view text) {
  if (edit.Text() != text) edit.SetText(text);
}

// Maps the three quality levels to bar colours; any other value falls back to the default colour.
ui::Color QualityColor(foundation::QualityColour colour) {
  switch (colour) {
    case foundation::QualityColour::Red:
      return ui::kRed;
    case foundation::QualityColour::Yellow:
      return ui::kYellow;
    case foundation::QualityColour::Green:
      return ui::kGreen;
  }
  return ui::kDefaultColor;
}

// Two offers match when everything but the tick agrees; the tick is set on every render anyway.
bool SameOffer(const ElementBox& a, const ElementBox& b) {
  return a.checkBox == b.checkBox && a.caption == b.caption && a.note == b.note && a.visible == b.visible &&
         a.enabled == b.enabled;
}

}  // namespace

BackupWizard::BackupWizard(ui::Form* owner, platform::Platform& platform, WizardOpening opening,
                           WizardServices services, std::function<void()> help, int dpi)
    : platform_(platform),
      help_(std::move(help)),
      form_(owner, dpi),
      startTimer_(form_, u"StartTimer", 2000),
      flow_(platform, *this, std::move(opening), std::move(services)) {
  // The controls are wired first, then show the flow's initial state before the form opens.
  Wire();
  Refresh();
}

bool BackupWizard::Run() {
  form_.ShowModal();
  // ShowModal returns once the form is closed; the flow then reports whether the program should
  // end.
  return flow_.EndProgram();
}

// --- Wiring: every control hands its event to the flow.

void BackupWizard::Wire() {
  form_.onShow = [this] {
    // The show event can come again after hiding and showing through ShowWindowAs, but FormShow
    // runs only on the first.
    if (shown_) return;
    shown_ = true;
    flow_.FormShow();
  };
  // Handles the message posted by PostDeferredStart; both message parameters are unused.
  form_.OnMessage(kDeferredStart, [this](WPARAM, LPARAM) { flow_.DeferredStart(); });
  form_.onCloseQuery = [this] { return flow_.FormCloseQuery(); };
  form_.onClose = [this] { flow_.FormClose(); };
  startTimer_.onTimer = [this] {
    // The start timer fires once: it stops itself before the flow handles it, and StartStartTimer
    // starts it again with a new interval.
    startTimer_.SetEnabled(false);
    flow_.StartTimerFired();
  };
  form_.BtnNext.onClick = [this] { flow_.BtnNextClick(); };
  form_.BtnBack.onClick = [this] { flow_.BtnBackClick(); };
  form_.BtnCancel.onClick = [this] { flow_.BtnCancelClick(); };
  form_.btnPrint.onClick = [this] { flow_.btnPrintClick(); };
  form_.btnHelp.onClick = [this] {
    // The help button does nothing when no help callback was given.
    if (help_) help_();
  };
  WireStartAndProfileCards();
  WireSelectionCards();
  WireAutomationAndRun();
}

void BackupWizard::WireStartAndProfileCards() {
  WizardStartCard& start = form_.CardStart;
  start.BtnChooseOutlook.onClick = [this] { flow_.BtnOutlookBackupClick(); };
  start.BtnFullBackup.onClick = [this] { flow_.BtnFullBackupClick(); };
  start.BtnBrowserOnly.onClick = [this] { flow_.BtnBrowserBackupClick(); };

  WizardProfileCard& profile = form_.CardProfile;
  profile.CBProfile.onChange = [this] { flow_.IdentChange(form_.CardProfile.CBProfile.SelectedIndex()); };
  // Binds an edit to a flow handler that takes its text; changes are dropped while rendering_ is
  // set, so text written by Refresh is not sent back.
  auto typed = [this](ui::Edit& edit, void (WizardFlow::*handler)(std::u16string_view)) {
    edit.onChange = [this, &edit, handler] {
      if (!rendering_) (flow_.*handler)(edit.Text());
    };
  };
  typed(profile.EditBackupDir, &WizardFlow::EditBackupDirChange);
  typed(profile.EditComment, &WizardFlow::EditCommentChange);
  typed(profile.editPW, &WizardFlow::editPWChange);
  typed(profile.editPWWdh, &WizardFlow::editPWWdhChange);
  profile.BtnChangeDir.onClick = [this] { flow_.BtnChangeFolderClick(); };
  profile.chkRememberSelection.onClick = [this] {
    flow_.chkRememberSelectionClick(form_.CardProfile.chkRememberSelection.Checked());
  };
}

void BackupWizard::WireSelectionCards() {
  WizardDataFileCard& data = form_.CardDataFiles;
  data.ListBoxDatendatei.onCheck = [this](int row) {
    // The row index and its new tick go to the flow, the index converted to size_t.
    flow_.ListBoxDatendateiClick(static_cast<size_t>(row),
                                 form_.CardDataFiles.ListBoxDatendatei.ItemChecked(row));
  };
  data.chkAllPST.onClick = [this] { flow_.chkAllPSTClick(form_.CardDataFiles.chkAllPST.Checked()); };

  const std::pair<WizardElementCard*, backup::ElementCard> cards[] = {
      {&form_.CardElements, backup::ElementCard::Elements},
      {&form_.CardOptions, backup::ElementCard::Options},
      {&form_.CardOfficeBrowser, backup::ElementCard::OfficeBrowser}};
  for (auto [card, kind] : cards) {
    // The init-capture copies the card kind into each lambda, so each card's all and none buttons
    // act on their own card.
    card->BtnAll.onClick = [this, kind = kind] { flow_.btnAllClick(kind); };
    card->BtnNone.onClick = [this, kind = kind] { flow_.btnNoneClick(kind); };
    for (WizardElementCard::Row& row : card->Rows) {
      ui::CheckBox& box = row.box;
      // Each box reports its element name, copied into the lambda, and reads its own tick at click
      // time.
      box.onClick = [this, &box, name = row.element.checkBox] { flow_.ElementClick(name, box.Checked()); };
    }
  }

  WizardOwnFilesCard& own = form_.CardOwnFiles;
  own.BtnAddFiles.onClick = [this] { flow_.BtnAddFilesClick(); };
  own.BtnAddFolder.onClick = [this] { flow_.BtnAddFolderClick(); };
  own.BtnRemoveFile.onClick = [this] {
    std::vector<size_t> rows;
    // Gathers every selected row, possibly several, as size_t indexes for the flow.
    for (int row : form_.CardOwnFiles.FileBox.SelectedIndexes()) rows.push_back(static_cast<size_t>(row));
    flow_.BtnRemoveFileClick(rows);
  };
  own.ChkRemFiles.onClick = [this] { flow_.ChkRemFilesClick(form_.CardOwnFiles.ChkRemFiles.Checked()); };
}

void BackupWizard::WireAutomationAndRun() {
  form_.CardAutomat.BtnSaveBatch.onClick = [this] { flow_.BtnSaveBatchClick(); };
  form_.CardAutomat.btnSaveLink.onClick = [this] { flow_.btnSaveLinkClick(); };
  WizardTaskCard& task = form_.CardTask;
  task.CBSelectPeriod.onChange = [this] {
    // Changing the period only switches the visible period controls; the flow sees the choice when
    // a task is created.
    form_.CardTask.ShowPeriod(form_.CardTask.CBSelectPeriod.SelectedIndex());
  };
  task.btnCreateTask.onClick = [this] { flow_.btnCreateTaskClick(TaskInput()); };
  form_.CardBackup.chkShutDown.onClick = [this] {
    flow_.chkShutDownClick(form_.CardBackup.chkShutDown.Checked());
  };
}

TaskCardInput BackupWizard::TaskInput() const {
  const WizardTaskCard& task = form_.CardTask;
  TaskCardInput input;
  input.edtaskName = task.edtaskName.Text();
  // No selection gives index -1, clamped to 0, so the first period choice is used.
  input.CBSelectPeriod = static_cast<PeriodChoice>(std::max(task.CBSelectPeriod.SelectedIndex(), 0));
  const platform::DateTime date = task.dtpStartDate.Value(), time = task.dtpStartTime.Value();
  // The date comes from the date picker and hour and minute from the time picker; the remaining
  // two fields are zero.
  input.start = {date.year, date.month, date.day, time.hour, time.minute, 0, 0};
  input.edPeriode = task.edPeriode.Text();
  input.minutes = task.rbMinuten.Checked();
  input.everyDay = task.rbJedenTag.Checked();
  input.edDailyDays = task.edDailyDays.Text();
  for (size_t day = 0; day < input.weekdays.size(); ++day) input.weekdays[day] = task.Weekdays[day].Checked();
  input.everyWeek = task.rbJedeWoche.Checked();
  input.edWeeklyWeeks = task.edWeeklyWeeks.Text();
  for (size_t day = 0; day < input.LVDays.size(); ++day)
    input.LVDays[day] = task.LVDays.ItemChecked(static_cast<int>(day));
  for (size_t month = 0; month < input.LBMonths.size(); ++month)
    input.LBMonths[month] = task.LBMonths.ItemChecked(static_cast<int>(month));
  return input;
}

// --- Rendering the flow's state.

void BackupWizard::Refresh() {
  const WizardViewState& state = flow_.State();
  // Set for the whole render, so edit change events caused by writing texts are ignored by the
  // typed handlers.
  rendering_ = true;
  RenderWindowAndButtons(state);
  RenderStartAndProfile(state);
  RenderDataFiles(state);
  RenderElements(state);
  RenderOwnFilesAndEnd(state);
  RenderRun(state);
  RenderTask(state);
  rendering_ = false;
}

void BackupWizard::RenderWindowAndButtons(const WizardViewState& state) {
  form_.SetCaption(state.caption);
  if (form_.AutomationLook() != state.automationPicture) form_.SetAutomationLook(state.automationPicture);
  if (form_.CardPanel.ActiveCardIndex() != CardIndex(state.card))
    form_.CardPanel.SetActiveCard(CardIndex(state.card));
  RenderButton(form_.BtnBack, state.BtnBack);
  RenderButton(form_.BtnNext, state.BtnNext);
  RenderButton(form_.BtnCancel, state.BtnCancel);
  RenderButton(form_.btnPrint, state.btnPrint);
}

void BackupWizard::RenderStartAndProfile(const WizardViewState& state) {
  WizardStartCard& start = form_.CardStart;
  start.SetOutlookFound(state.outlookStartButtonsVisible);
  if (!state.browserStartText.empty()) start.LblBrowserOnly.SetCaption(state.browserStartText);

  WizardProfileCard& profile = form_.CardProfile;
  // The profile list is rebuilt only when the count or any text differs; example: the same three
  // names keep the list, and only the selection is set.
  bool sameProfiles = profile.CBProfile.Count() == static_cast<int>(state.profiles.size());
  for (int i = 0; sameProfiles && i < profile.CBProfile.Count(); ++i)
    sameProfiles = profile.CBProfile.ItemText(i) == state.profiles[static_cast<size_t>(i)];
  if (!sameProfiles) {
    profile.CBProfile.Clear();
    for (const std::u16string& name : state.profiles) profile.CBProfile.Add(name);
  }
  if (profile.CBProfile.SelectedIndex() != state.profileIndex)
    profile.CBProfile.SetSelectedIndex(state.profileIndex);
  SetTextIfOther(profile.EditBackupDir, state.EditBackupDir);
  SetTextIfOther(profile.EditComment, state.EditComment);
  if (profile.QualityPBar.Maximum() != state.QualityPBar.max)
    profile.QualityPBar.SetRange(0, state.QualityPBar.max);
  // Position and colour are set on every render; the range only when the maximum changed.
  profile.QualityPBar.SetPosition(state.QualityPBar.position);
  profile.QualityPBar.SetBarColor(QualityColor(state.QualityPBar.colour));
  profile.chkRememberSelection.SetChecked(state.chkRememberSelection);
}

void BackupWizard::RenderDataFiles(const WizardViewState& state) {
  WizardDataFileCard& card = form_.CardDataFiles;
  ui::ListBox& list = card.ListBoxDatendatei;
  // Rows are rebuilt only when their texts change; tick and colour are then set for every row on
  // each render, since they can change without the texts.
  if (!SameTexts(list, state.dataFiles, [](const DataFileRow& row) { return row.text; })) {
    list.Clear();
    for (const DataFileRow& row : state.dataFiles)
      list.Add(
          {.text = row.text, .color = row.red ? ui::kNoticeColor : ui::kDefaultColor, .checked = row.ticked});
  }
  for (size_t i = 0; i < state.dataFiles.size(); ++i) {
    list.SetItemChecked(static_cast<int>(i), state.dataFiles[i].ticked);
    list.SetItemColor(static_cast<int>(i), state.dataFiles[i].red ? ui::kNoticeColor : ui::kDefaultColor);
  }
  card.chkAllPST.SetVisible(state.chkAllPSTVisible);
  card.chkAllPST.SetChecked(state.chkAllPST);
}

void BackupWizard::RenderElements(const WizardViewState& state) {
  for (size_t i = 0; i < state.elements.size(); ++i) {
    const ElementBox& box = state.elements[i];
    // elementsShown_ holds the offers last drawn; an index past its end or a changed offer is
    // drawn again, while ticks are always set.
    if (i >= elementsShown_.size() || !SameOffer(elementsShown_[i], box))
      form_.ShowElementOffer(box.checkBox, {box.visible, box.enabled, box.caption, box.note});
    form_.ElementBox(box.checkBox).SetChecked(box.ticked);
  }
  elementsShown_ = state.elements;
}

void BackupWizard::RenderOwnFilesAndEnd(const WizardViewState& state) {
  WizardOwnFilesCard& own = form_.CardOwnFiles;
  if (!SameTexts(own.FileBox, state.ownFiles, [](const std::u16string& entry) { return entry; })) {
    own.FileBox.Clear();
    for (const std::u16string& entry : state.ownFiles) own.FileBox.Add({.text = entry});
  }
  own.ChkRemFiles.SetChecked(state.ChkRemFiles);
  own.LblWait.SetCaption(state.ownFilesWait);
  // The wait label shows only while the flow supplies a wait text.
  own.LblWait.SetVisible(!state.ownFilesWait.empty());

  WizardAutomatCard& end = form_.CardAutomat;
  end.LblSelectionEnd.SetCaption(state.automatText);
  end.LblSelectionEnd.SetTextColor(state.automatTextRed ? ui::kNoticeColor : ui::kDefaultColor);
  end.PnlAutomat.SetVisible(state.automationPanelVisible);
}

void BackupWizard::RenderRun(const WizardViewState& state) {
  WizardBackupCard& run = form_.CardBackup;
  // When RenderOverview reports true, the CBSave35 line takes its caption from that element's box.
  if (RenderOverview(run.Overview, state.overview, overviewKeys_, overviewPictures_)) {
    // The Chromium-based Edge saves more than favourites; its line says so as its box does.
    for (const ElementBox& box : state.elements)
      if (box.checkBox == u"CBSave35") run.Overview.SetCaption(u"Edge", box.caption);
  }
  run.LblStatus.SetCaption(state.LblStatus);
  run.LblStatus.SetTextColor(StatusColor(state.statusColour));
  // A negative percentage hides the label; from zero up it shows as, for example, 42 %.
  run.lblPercent.SetVisible(state.lblPercent >= 0);
  if (state.lblPercent >= 0) run.lblPercent.SetCaption(text::IntText(state.lblPercent) + u" %");
  if (run.ProgressBackup.Maximum() != state.progressMax) run.ProgressBackup.SetRange(0, state.progressMax);
  run.ProgressBackup.SetPosition(state.progressPosition);
  run.chkShutDown.SetChecked(state.chkShutDown);

  ui::Memo& memo = form_.CardReport.Memo1;
  if (state.report.size() < reportLines_) {
    memo.Clear();
    reportLines_ = 0;
  }
  for (; reportLines_ < state.report.size(); ++reportLines_) memo.AppendLine(state.report[reportLines_]);
}

// The task card opens with the flow's values once; afterwards the controls hold what the user set.
void BackupWizard::RenderTask(const WizardViewState& state) {
  if (taskCardFilled_ || state.card != WizardCard::CardTask) return;
  taskCardFilled_ = true;
  const TaskCardInput& input = state.task;
  WizardTaskCard& task = form_.CardTask;
  task.edtaskName.SetText(input.edtaskName);
  // ShowPeriod switches the visible period controls, as the period combo's change handler does.
  task.ShowPeriod(static_cast<int>(input.CBSelectPeriod));
  task.dtpStartDate.SetValue(input.start);
  task.dtpStartTime.SetValue(input.start);
  task.edPeriode.SetText(input.edPeriode);
  (input.minutes ? task.rbMinuten : task.rbStunden).SetChecked(true);
  (input.everyDay ? task.rbJedenTag : task.rbAlleTage).SetChecked(true);
  task.edDailyDays.SetText(input.edDailyDays);
  for (size_t day = 0; day < input.weekdays.size(); ++day) task.Weekdays[day].SetChecked(input.weekdays[day]);
  (input.everyWeek ? task.rbJedeWoche : task.rbAlleWochen).SetChecked(true);
  task.edWeeklyWeeks.SetText(input.edWeeklyWeeks);
  for (size_t day = 0; day < input.LVDays.size(); ++day)
    task.LVDays.SetItemChecked(static_cast<int>(day), input.LVDays[day]);
  for (size_t month = 0; month < input.LBMonths.size(); ++month)
    task.LBMonths.SetItemChecked(static_cast<int>(month), input.LBMonths[month]);
}

// --- What the flow asks of the window.

void BackupWizard::FocusControl(std::u16string_view name) {
  // Nothing happens when the form has no control of that name.
  if (auto* control = form_.Find<ui::Control>(name)) control->SetFocus();
}

void BackupWizard::ProcessMessages() {
  ui::ProcessMessages();
}

void BackupWizard::PostDeferredStart() {
  // The message is posted, so DeferredStart runs from the message loop after the caller returns.
  form_.PostToSelf(kDeferredStart);
}

void BackupWizard::ShowWindowAs(WindowShow how) {
  switch (how) {
    case WindowShow::Normal:
      form_.Show();
      break;
    case WindowShow::Minimised:
      form_.ShowMinimized();
      break;
    case WindowShow::Hidden:
      form_.Hide();
      break;
  }
}

void BackupWizard::StartStartTimer(uint32_t delayMs) {
  // The interval is set before enabling; the timer handler disables it again after one tick.
  startTimer_.SetInterval(delayMs);
  startTimer_.SetEnabled(true);
}

void BackupWizard::CloseWizard() {
  form_.Close();
}

std::optional<std::u16string> BackupWizard::AskSaveFile(const SaveFileRequest& request) {
  return ui::ChooseFileToSave(&form_, {.title = request.title,
                                       .filter = request.filter,
                                       .defaultExtension = request.defaultExtension,
                                       .initialFolder = request.startFolder});
}

std::vector<std::u16string> BackupWizard::AskOpenFiles(const OpenFilesRequest& request) {
  return ui::ChooseFilesToOpen(&form_, {.filter = request.filter, .initialFolder = request.startFolder});
}

std::optional<std::u16string> BackupWizard::AskFolder(std::u16string_view title,
                                                      std::u16string_view startFolder) {
  return ui::ChooseFolder(&form_, std::u16string(title), std::u16string(startFolder));
}

void BackupWizard::ShowFreeSpaceProblem(const backup::FreeSpaceResult& result) {
  TDiskFreeDlg dialog(&form_, form_.Dpi());
  // The locale's decimal separator is handed to the dialog together with the byte counts.
  const char16_t decimal = platform_.locale.DecimalSeparator();
  // Not enough space passes the free bytes; an unreachable folder passes -1 in their place; any
  // other outcome shows the error panel with the result's message instead of the disk-full panel.
  if (result.outcome == backup::FreeSpaceOutcome::NotEnoughSpace) {
    dialog.ShowFolderShortage(result.folder, static_cast<int64_t>(result.freeBytes), result.expectedBytes,
                              decimal);
  } else if (result.outcome == backup::FreeSpaceOutcome::Unreachable) {
    dialog.ShowFolderShortage(result.folder, -1, result.expectedBytes, decimal);
  } else {
    dialog.PanelDiskFull.SetVisible(false);
    dialog.PanelLWError.SetVisible(true);
    dialog.lblWarning.SetCaption(result.message);
  }
  dialog.ShowModal();
}

bool BackupWizard::OpenFolderPreferences() {
  // False when no folder-preferences callback is set; otherwise the callback's result for this
  // form.
  return folderPreferences_ && folderPreferences_(form_);
}

}  // namespace zn::app::wizard
