/*
 * Connects the restore wizard's window to its flow. The constructor wires each control's event to
 * a flow call, then Refresh renders the flow's view state into the form. Rendering compares
 * against what is already shown (list texts, element offers, scroll position, report length), so a
 * refresh rebuilds only what changed. rendering_ stays set during a render, so list changes made
 * by rendering are not reported back as user actions. The flow calls the methods at the end for
 * focus, dialogs, folder choice and closing.
 */
#include "app/restorewizard/RestoreWizard.h"

#include <windows.h>

#include "app/TDiskFreeDlg.h"
#include "app/TFirefoxDlg.h"
#include "app/backupwizard/WizardRendering.h"
#include "foundation/Paths.h"
#include "foundation/SizeFormat.h"
#include "text/Format.h"
#include "text/Numbers.h"
#include "ui/CommonDialogs.h"
#include "ui/MessageLoop.h"

namespace zn::app::restorewizard {
namespace {

using wizard::OverviewBox;

// The checked state is left out of the comparison because RenderElements sets it on every pass
// anyway.
bool SameOffer(const ElementLine& a, const ElementLine& b) {
  return a.key == b.key && a.visible == b.visible && a.enabled == b.enabled &&
         a.captionOverride == b.captionOverride;
}

// Converts the list's int indexes to size_t for the flow; they are taken as non-negative.
std::vector<size_t> Rows(const std::vector<int>& selected) {
  std::vector<size_t> rows;
  for (int row : selected) rows.push_back(static_cast<size_t>(row));
  return rows;
}

}  // namespace

RestoreWizard::RestoreWizard(ui::Form* owner, platform::Platform& platform, RestoreWizardOpening opening,
                             RestoreWizardServices services, RestoreWizardWindowServices window, int dpi)
    : platform_(platform),
      window_(std::move(window)),
      form_(owner, dpi),
      flow_(platform, *this, std::move(opening), std::move(services)) {
  // Events are hooked up first, then the initial state is drawn once; the form only appears in
  // Run.
  Wire();
  Refresh();
}

void RestoreWizard::Run() {
  // Blocks until the form closes, for example through CloseWizard.
  form_.ShowModal();
}

// --- Wiring: every control hands its event to the flow.

void RestoreWizard::Wire() {
  wizard::WireWizardWindow(form_, flow_, shown_);
  form_.btnCancel.onClick = [this] { flow_.BtnCancelClick(); };

  RestoreStartCard& start = form_.CardStart;
  start.BtnProfileImage.onClick = [this] { flow_.BtnProfileImageClick(); };
  start.BtnSelective.onClick = [this] { flow_.BtnSelectiveClick(); };
  start.BtnWithoutOutlook.onClick = [this] { flow_.BtnWithoutOutlookClick(); };

  wizard::WireBackupChoice(form_.CardSelectBackup, flow_, rendering_);

  form_.CardProfile.LBProfiles.onChange = [this] {
    // Selection changes made by RenderProfileAndDataFiles would also arrive here. The rendering_
    // check keeps them from reaching the flow as user choices.
    if (!rendering_) flow_.ProfileListChange(form_.CardProfile.LBProfiles.SelectedIndex());
  };

  RestoreElementCard& elements = form_.CardElemente;
  elements.LBDataFiles.onCheck = [this](int row) {
    // Passes the row together with its check state as read when the event fires.
    flow_.DataFileClick(static_cast<size_t>(row), form_.CardElemente.LBDataFiles.ItemChecked(row));
  };
  elements.btnAllDataFiles.onClick = [this] { flow_.DataFilesAll(true); };
  elements.btnNoneDataFiles.onClick = [this] { flow_.DataFilesAll(false); };
  WireElementCards();

  RestoreOwnFilesCard& own = form_.CardDateien;
  own.LBOwnFiles.onChange = [this] {
    if (!rendering_) flow_.OwnFileSelectionChange(Rows(form_.CardDateien.LBOwnFiles.SelectedIndexes()));
  };
  own.btnRemoveFile.onClick = [this] {
    flow_.BtnRemoveClick(Rows(form_.CardDateien.LBOwnFiles.SelectedIndexes()));
  };
  own.LBOwnFiles.onKeyDown = [this](WORD key) {
    // Only the Delete key acts, removing the selection as the button does. True marks the key
    // handled; any other key returns false and is left to the list.
    if (key != VK_DELETE) return false;
    flow_.BtnRemoveClick(Rows(form_.CardDateien.LBOwnFiles.SelectedIndexes()));
    return true;
  };
}

void RestoreWizard::WireElementCards() {
  for (RestoreElementBoxes* boxes : {&form_.CardProfile.Boxes, &form_.CardElemente.Boxes,
                                     &form_.CardOptionen.Boxes, &form_.CardOfficeBrowser.OfficeBoxes,
                                     &form_.CardOfficeBrowser.BrowserBoxes, &form_.CardDateien.Boxes}) {
    for (RestoreElementBox& row : boxes->Rows) {
      ui::CheckBox& box = row.box;
      // The lambda keeps a reference to the box, so the box must stay at its place in Rows for the
      // form's lifetime. The line's key is copied in, and the box's checked state is read at click
      // time.
      box.onClick = [this, &box, key = row.line.key] { flow_.ElementClick(key, box.Checked()); };
    }
  }
  const std::pair<ui::Button*, RestoreWizardCard> all[] = {
      {&form_.CardOptionen.btnAllOptions, RestoreWizardCard::CardOptionen},
      {&form_.CardOfficeBrowser.btnAllOfficeBrowser, RestoreWizardCard::CardOfficeBrowser}};
  // card = card copies the structured binding into the closure; C++17 lambdas cannot capture a
  // structured binding directly.
  for (auto [button, card] : all) button->onClick = [this, card = card] { flow_.BtnAllClick(card); };
  const std::pair<ui::Button*, RestoreWizardCard> none[] = {
      {&form_.CardOptionen.btnNoneOptions, RestoreWizardCard::CardOptionen},
      {&form_.CardOfficeBrowser.btnNoneOfficeBrowser, RestoreWizardCard::CardOfficeBrowser}};
  for (auto [button, card] : none) button->onClick = [this, card = card] { flow_.BtnNoneClick(card); };
}

// --- Rendering the flow's state.

void RestoreWizard::Refresh() {
  const RestoreWizardViewState& state = flow_.State();
  // Stays set for the whole pass, so the onChange guards above ignore changes made while
  // rendering.
  rendering_ = true;
  RenderWindowAndButtons(state);
  RenderBackupCard(state);
  RenderProfileAndDataFiles(state);
  RenderElements(state);
  RenderOwnFilesAndSummary(state);
  RenderRun(state);
  rendering_ = false;
}

void RestoreWizard::RenderWindowAndButtons(const RestoreWizardViewState& state) {
  form_.SetCaption(state.caption);
  // Switches cards only when the index differs, so the active card is not set again on every
  // refresh.
  if (form_.CardPanel.ActiveCardIndex() != CardIndex(state.card))
    form_.CardPanel.SetActiveCard(CardIndex(state.card));
  form_.LblHeader.SetCaption(state.cardTitle);
  wizard::RenderButton(form_.btnBack, state.BtnBack);
  wizard::RenderButton(form_.btnNext, state.BtnNext);
  wizard::RenderButton(form_.btnCancel, state.BtnCancel);
  wizard::RenderButton(form_.btnHelp, state.BtnHelp);
  form_.LblInstalledVersion.SetVisible(!state.installedVersion.empty());
  form_.LblInstalledVersionValue.SetVisible(!state.installedVersion.empty());
  form_.LblInstalledVersionValue.SetCaption(state.installedVersion);
  // The optional holds one busy-cursor object while state.busy holds. A repeated busy refresh
  // keeps the existing object; the first non-busy refresh destroys it.
  if (state.busy && !busyCursor_)
    busyCursor_.emplace();
  else if (!state.busy)
    busyCursor_.reset();
}

void RestoreWizard::RenderBackupCard(const RestoreWizardViewState& state) {
  RestoreBackupCard& card = form_.CardSelectBackup;
  wizard::RenderBackupChoice(card, state);
  card.PnlTests.SetVisible(state.testPanelVisible);
  card.LblProfile.SetVisible(state.testPanelVisible);
  card.LblProfileValue.SetVisible(state.testPanelVisible);
  card.LblProfileValue.SetCaption(state.imageProfile);
  card.ShowTestResult(card.ImgTestVersion, state.versionTestPicture);
  card.ShowTestResult(card.ImgTestComplete, state.completenessTestPicture);
}

void RestoreWizard::RenderProfileAndDataFiles(const RestoreWizardViewState& state) {
  RestoreProfileCard& profile = form_.CardProfile;
  // Rebuilds the profile list only when its texts differ from state.profiles; otherwise the items
  // stay as they are.
  if (!wizard::SameTexts(profile.LBProfiles, state.profiles,
                         [](const std::u16string& name) { return name; })) {
    profile.LBProfiles.Clear();
    for (const std::u16string& name : state.profiles) profile.LBProfiles.Add({.text = name});
  }
  // Sets the selection only when it differs from profileIndex.
  if (profile.LBProfiles.SelectedIndex() != state.profileIndex)
    profile.LBProfiles.SetSelectedIndex(state.profileIndex);
  profile.LBProfiles.SetEnabled(state.profileListEnabled);
  profile.LblProfileWarning.SetCaption(state.profileWarning);

  RestoreElementCard& card = form_.CardElemente;
  ui::ListBox& list = card.LBDataFiles;
  // The rebuild test looks at row texts only. Ticks are applied below in every pass, so a changed
  // tick alone does not rebuild the list.
  if (!wizard::SameTexts(list, state.dataFiles, [](const RestoreDataFileRow& row) { return row.text; })) {
    list.Clear();
    for (const RestoreDataFileRow& row : state.dataFiles)
      list.Add({.text = row.text,
                .checked = row.ticked,
                .hint = row.path,
                .data = text::IntText(row.index) + u"~#~" + row.path});
  }
  // Relies on the list rows matching state.dataFiles one for one, in order.
  for (size_t i = 0; i < state.dataFiles.size(); ++i)
    list.SetItemChecked(static_cast<int>(i), state.dataFiles[i].ticked);
  list.SetEnabled(state.dataFileListEnabled);
  card.PnlDataFilesAll.SetEnabled(state.dataFileListEnabled);
}

void RestoreWizard::RenderElements(const RestoreWizardViewState& state) {
  // A different number of lines forces a new layout, even when no single line differs.
  bool arrange = elementsShown_.size() != state.elements.size();
  for (size_t i = 0; i < state.elements.size(); ++i) {
    const ElementLine& line = state.elements[i];
    const RestoreElementLine* definition = FindRestoreLine(line.key);
    // Keys without a line in the table are skipped and get no box.
    if (!definition) continue;
    ui::CheckBox& box = form_.ElementBox(line.key);
    // A line beyond those shown last time, or with a changed offer, gets its visibility,
    // enablement and caption again, and the layout is redone once at the end. For example, if the
    // flow hides IconBars, SameOffer fails for it and the lines below close up.
    if (i >= elementsShown_.size() || !SameOffer(elementsShown_[i], line)) {
      box.SetVisible(line.visible);
      box.SetEnabled(line.enabled);
      // An empty captionOverride falls back to the table's caption.
      box.SetCaption(line.captionOverride.empty() ? definition->caption : line.captionOverride);
      arrange = true;
    }
    box.SetChecked(line.checked);
  }
  // Becomes the baseline for the next comparison.
  elementsShown_ = state.elements;
  if (arrange) form_.ArrangeElementLines();
}

void RestoreWizard::RenderOwnFilesAndSummary(const RestoreWizardViewState& state) {
  RestoreOwnFilesCard& own = form_.CardDateien;
  // Same rule as the profile list: rebuild only when the entry texts differ.
  if (!wizard::SameTexts(own.LBOwnFiles, state.ownFiles, [](const std::u16string& entry) { return entry; })) {
    own.LBOwnFiles.Clear();
    for (const std::u16string& entry : state.ownFiles) own.LBOwnFiles.Add({.text = entry});
  }
  own.LBOwnFiles.SetEnabled(state.ownFileListEnabled);
  own.btnRemoveFile.SetEnabled(state.removeOwnFileEnabled);

  RestoreSummaryCard& summary = form_.CardEndAuswahl;
  summary.LblSummary.SetCaption(state.summary);
  // Red only when summaryRed is set, the default colour otherwise.
  summary.LblSummary.SetTextColor(state.summaryRed ? ui::kNoticeColor : ui::kDefaultColor);
}

void RestoreWizard::RenderRun(const RestoreWizardViewState& state) {
  RestoreRunCard& run = form_.CardRestore;
  wizard::RenderOverview(run.Overview, state.overview, overviewKeys_, overviewPictures_);
  // The run moves the overview only now and then; between its moves each new picture scrolls
  // its line into view.
  if (state.overviewScroll != overviewScroll_) {
    overviewScroll_ = state.overviewScroll;
    run.Overview.Box.ScrollTo(overviewScroll_ < 0 ? run.Overview.Box.ContentHeight() : overviewScroll_);
  }
  run.LblStatus.SetCaption(state.LblStatus);
  run.LblStatus.SetTextColor(wizard::StatusColor(state.statusColour));
  // A negative lblPercent hides the label; for example, 42 shows "42 %".
  run.lblPercent.SetVisible(state.lblPercent >= 0);
  if (state.lblPercent >= 0) run.lblPercent.SetCaption(text::IntText(state.lblPercent) + u" %");
  // The range is reset only when the maximum changes.
  if (run.ProgressRestore.Maximum() != state.progressMax) run.ProgressRestore.SetRange(0, state.progressMax);
  run.ProgressRestore.SetPosition(state.progressPosition);

  ui::Memo& memo = form_.CardReport.Memo1;
  if (state.report.size() < reportLines_) {
    memo.Clear();
    reportLines_ = 0;
  }
  for (; reportLines_ < state.report.size(); ++reportLines_) memo.AppendLine(state.report[reportLines_]);
}

// --- What the flow asks of the window.

void RestoreWizard::FocusControl(std::u16string_view name) {
  // The flow names the first card's button and the folder field as it knows them.
  if (name == u"btnImage")
    form_.CardStart.BtnProfileImage.SetFocus();
  else if (name == u"EditFolder")
    form_.CardSelectBackup.EditBackupDir.SetFocus();
  else if (auto* control = form_.Find<ui::Control>(name))
    control->SetFocus();
}

void RestoreWizard::ProcessMessages() {
  ui::ProcessMessages();
}

void RestoreWizard::CloseWizard() {
  form_.Close();
}

PasswordAnswer RestoreWizard::AskPassword(archive::ZipReader& reader) {
  // Without an askPassword service the answer is Cancelled.
  return window_.askPassword ? window_.askPassword(reader) : PasswordAnswer::Cancelled;
}

std::optional<std::u16string> RestoreWizard::AskBackupFile(std::u16string_view filter,
                                                           std::u16string_view startFolder) {
  return ui::ChooseFileToOpen(
      &form_, {.filter = std::u16string(filter), .initialFolder = std::u16string(startFolder)});
}

void RestoreWizard::ShowDataFileSpace(const std::vector<restore::SpaceShortage>& shortages) {
  // Sizes are formatted with the platform locale's decimal separator.
  const char16_t decimal = platform_.locale.DecimalSeparator();
  // Each shortage gets its own modal dialog, shown one after another.
  for (const restore::SpaceShortage& shortage : shortages) {
    TDiskFreeDlg dialog(&form_, form_.Dpi());
    dialog.PanelDiskFull.SetVisible(false);
    // A negative freeBytes selects the error panel, with the drive inserted into the warning text.
    // Otherwise the device panel shows the drive, its free bytes and the needed bytes.
    if (shortage.freeBytes < 0) {
      dialog.PanelLWError.SetVisible(true);
      dialog.lblWarning.SetCaption(text::Format(dialog.lblWarning.Caption(), {shortage.drive}));
    } else {
      dialog.pnlDeviceRestore.SetVisible(true);
      dialog.lblDevice.SetCaption(shortage.drive);
      dialog.lblDeviceFree.SetCaption(foundation::FormatSize(shortage.freeBytes, decimal));
      dialog.lblDataSize.SetCaption(
          foundation::FormatSize(static_cast<int64_t>(shortage.neededBytes), decimal));
    }
    dialog.ShowModal();
  }
}

void RestoreWizard::ShowAccountPasswords(const std::u16string& text) {
  // Replaces and destroys any earlier passwords dialog. The new one stays alive through passwords_
  // after this returns.
  passwords_ = std::make_unique<TAccPwdDlg>(&form_);
  passwords_->MemoPwd.SetText(text);
  passwords_->Show();
}

void RestoreWizard::ShowHelp(std::u16string_view page) {
  // Help pages and addresses go to optional window services; when a service is absent, nothing
  // happens.
  if (window_.help) window_.help(page);
}

void RestoreWizard::OpenAddress(std::u16string_view address) {
  if (window_.open) window_.open(address);
}

std::u16string RestoreWizard::ChooseFolder(std::u16string_view title, std::u16string_view startFolder) {
  const std::optional<std::u16string> folder =
      ui::ChooseFolder(&form_, std::u16string(title), std::u16string(startFolder));
  // Returns an empty string when no folder is chosen; otherwise the folder passed through
  // WithBackslash.
  return folder ? foundation::WithBackslash(*folder) : std::u16string();
}

std::optional<std::pair<size_t, size_t>> RestoreWizard::PairFirefoxProfiles(
    const std::vector<std::u16string>& backedUp, const std::vector<std::u16string>& local) {
  TFirefoxDlg dialog(&form_);
  for (const std::u16string& name : backedUp) dialog.cbBackupProfile.Add(name);
  for (const std::u16string& name : local) dialog.cbSystemProfile.Add(name);
  // Anything but OK, or no selection in either list (index below 0), gives nullopt. Otherwise the
  // result is the pair of selected indexes into backedUp and local, in the order they were added.
  // For example, the second backed-up profile and the first local one give {1, 0}.
  if (dialog.ShowModal() != ui::ModalResult::Ok) return std::nullopt;
  const int from = dialog.cbBackupProfile.SelectedIndex(), to = dialog.cbSystemProfile.SelectedIndex();
  if (from < 0 || to < 0) return std::nullopt;
  return std::pair{static_cast<size_t>(from), static_cast<size_t>(to)};
}

}  // namespace zn::app::restorewizard
