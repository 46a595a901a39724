/*
 * Binds the extract wizard's form to its flow. The constructor builds the form, then the flow with
 * this object as its view, wires each control event to a flow method and renders once. Refresh
 * copies the flow's state into the controls, with rendering_ set so that change events raised by
 * rendering do not go back to the flow. The view requests are served by the form, the common
 * dialogs or the services lent by the main window: focus, folder chooser, free-space dialog,
 * password prompt and help.
 */
#include "app/extractwizard/ExtractWizard.h"

#include "app/TDiskFreeDlg.h"
#include "app/backupwizard/WizardRendering.h"
#include "text/Numbers.h"
#include "ui/CommonDialogs.h"
#include "ui/MessageLoop.h"

namespace zn::app::extractwizard {

ExtractWizard::ExtractWizard(ui::Form* owner, platform::Platform& platform, ExtractWizardOpening opening,
                             ExtractWizardServices services, ExtractWizardWindowServices window, int dpi)
    : platform_(platform),
      window_(std::move(window)),
      form_(owner, dpi),
      flow_(platform, *this, std::move(opening), std::move(services)) {
  Wire();
  // The first render shows what the flow's constructor set: the caption, the installed version and
  // the button captions.
  Refresh();
}

void ExtractWizard::Run() {
  form_.ShowModal();
}

// --- Wiring: every control hands its event to the flow.

void ExtractWizard::Wire() {
  wizard::WireWizardWindow(form_, flow_, shown_);
  form_.btnClose.onClick = [this] { flow_.BtnCloseClick(); };

  wizard::WireBackupChoice(form_.CardSelect, flow_, rendering_);
  form_.CardSelect.LBProfiles.onChange = [this] {
    // Selection changes raised while Refresh sets the list are ignored, so rendering never calls
    // back into the flow.
    if (!rendering_) flow_.ProfileListChange(form_.CardSelect.LBProfiles.SelectedIndex());
  };

  ExtractDataFileCard& files = form_.CardExtract;
  files.LBDataFiles.onCheck = [this](int row) {
    flow_.DataFileClick(static_cast<size_t>(row), form_.CardExtract.LBDataFiles.ItemChecked(row));
  };
  files.EditTarget.onExit = [this] { flow_.EditTargetExit(form_.CardExtract.EditTarget.Text()); };
  files.BtnTarget.onClick = [this] { flow_.BtnTargetClick(); };
  files.BtnExtract.onClick = [this] {
    // The field's text counts even when the button is clicked without leaving the field first.
    flow_.EditTargetExit(form_.CardExtract.EditTarget.Text());
    flow_.BtnExtractClick();
  };
}

// --- Rendering the flow's state.

void ExtractWizard::Refresh() {
  const ExtractWizardViewState& state = flow_.State();
  rendering_ = true;
  form_.SetCaption(state.caption);
  const int card = static_cast<int>(state.card);
  if (form_.CardPanel.ActiveCardIndex() != card) form_.CardPanel.SetActiveCard(card);
  form_.LblHeader.SetCaption(state.cardTitle);
  wizard::RenderButton(form_.btnBack, state.BtnBack);
  wizard::RenderButton(form_.btnNext, state.BtnNext);
  wizard::RenderButton(form_.btnClose, state.BtnClose);
  wizard::RenderButton(form_.btnHelp, state.BtnHelp);
  form_.LblInstalledVersionValue.SetCaption(state.installedVersion);
  // The wait cursor lives as long as busyCursor_ holds it. It is created once when busy starts,
  // kept across refreshes while busy lasts, and destroyed when busy ends.
  if (state.busy && !busyCursor_)
    busyCursor_.emplace();
  else if (!state.busy)
    busyCursor_.reset();
  RenderSelectCard(state);
  RenderDataFileCard(state);
  rendering_ = false;
}

void ExtractWizard::RenderSelectCard(const ExtractWizardViewState& state) {
  ExtractSelectCard& card = form_.CardSelect;
  wizard::RenderBackupChoice(card, state);
  auto same = [](const std::u16string& name) { return name; };
  // The profile list is rebuilt only when its texts differ from the state's, so repeated refreshes
  // leave an unchanged list alone.
  if (!wizard::SameTexts(card.LBProfiles, state.profiles, same)) {
    card.LBProfiles.Clear();
    for (const std::u16string& name : state.profiles) card.LBProfiles.Add({.text = name});
  }
  // This runs after any rebuild, so freshly added entries still get the state's selection.
  if (card.LBProfiles.SelectedIndex() != state.profileIndex)
    card.LBProfiles.SetSelectedIndex(state.profileIndex);
}

void ExtractWizard::RenderDataFileCard(const ExtractWizardViewState& state) {
  ExtractDataFileCard& card = form_.CardExtract;
  ui::ListBox& list = card.LBDataFiles;
  if (!wizard::SameTexts(list, state.dataFiles, [](const ExtractDataFileRow& row) { return row.text; })) {
    list.Clear();
    for (const ExtractDataFileRow& row : state.dataFiles)
      list.Add({.text = row.text,
                .checked = row.ticked,
                .hint = row.path,
                .data = text::IntText(row.index) + u"~#~" + row.path});
  }
  // Ticks are set on every refresh because SameTexts compares only the texts. A changed tick alone
  // would not rebuild the list.
  for (size_t i = 0; i < state.dataFiles.size(); ++i)
    list.SetItemChecked(static_cast<int>(i), state.dataFiles[i].ticked);
  if (card.EditTarget.Text() != state.target) card.EditTarget.SetText(state.target);
  wizard::RenderButton(card.BtnExtract, state.BtnExtract);
  card.LblStatus.SetCaption(state.status);
  card.lblPercent.SetCaption(state.percent);
  if (card.ProgressExtract.Maximum() != state.progressMax)
    card.ProgressExtract.SetRange(0, state.progressMax);
  card.ProgressExtract.SetPosition(state.progressPosition);
}

// --- What the flow asks of the window.

void ExtractWizard::FocusControl(std::u16string_view name) {
  // Any name other than these two is ignored.
  if (name == u"EditFolder")
    form_.CardSelect.EditBackupDir.SetFocus();
  else if (name == u"EditTarget")
    form_.CardExtract.EditTarget.SetFocus();
}

void ExtractWizard::ProcessMessages() {
  ui::ProcessMessages();
}

void ExtractWizard::CloseWizard() {
  form_.Close();
}

PasswordAnswer ExtractWizard::AskPassword(archive::ZipReader& reader) {
  // Without a prompt lent by the main window, the password question counts as cancelled.
  return window_.askPassword ? window_.askPassword(reader) : PasswordAnswer::Cancelled;
}

std::optional<std::u16string> ExtractWizard::ChooseFolder(std::u16string_view title,
                                                          std::u16string_view start) {
  return ui::ChooseFolder(&form_, std::u16string(title), std::u16string(start));
}

void ExtractWizard::ShowFreeSpace(const ExtractSpaceShortage& shortage) {
  TDiskFreeDlg dialog(&form_, form_.Dpi());
  // The locale's decimal separator is passed along for showing the byte counts.
  dialog.ShowFolderShortage(shortage.folder, shortage.freeBytes, shortage.neededBytes,
                            platform_.locale.DecimalSeparator());
  dialog.ShowModal();
}

void ExtractWizard::ShowHelp(std::u16string_view page) {
  // Help is shown only when the main window lent a help loader.
  if (window_.help) window_.help(page);
}

}  // namespace zn::app::extractwizard
