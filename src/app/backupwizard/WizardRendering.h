#pragma once
// Rendering a wizard's state into its controls, as the backup and the restore wizard both do it.

#include <string>
#include <vector>

#include "app/RunOverview.h"
#include "app/backupwizard/OverviewBox.h"
#include "backup/RunObserver.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ListBox.h"

namespace zn::app::wizard {

// A button's caption, enabled and visible state as the flow set them.
template <typename ButtonState>
void RenderButton(ui::Button& button, const ButtonState& state) {
  button.SetCaption(state.caption);
  button.SetEnabled(state.enabled);
  button.SetVisible(state.visible);
}

ui::Color StatusColor(backup::StatusColour colour);

// The window of the restore and extract wizards: the flow shows its first card when the window
// first shows and decides whether it may close; Next, Back and Help go to the flow.
template <typename Form, typename Flow>
void WireWizardWindow(Form& form, Flow& flow, bool& shown) {
  form.onShow = [&flow, &shown] {
    if (shown) return;
    shown = true;
    flow.FormShow();
  };
  form.onCloseQuery = [&flow] { return flow.FormCloseQuery(); };
  form.btnNext.onClick = [&flow] { flow.BtnNextClick(); };
  form.btnBack.onClick = [&flow] { flow.BtnBackClick(); };
  form.btnHelp.onClick = [&flow] { flow.BtnHelpClick(); };
}

// The look of the backup choice on those cards: the change button's hint, the red notice, values
// shown as they are and cut off at their end.
template <typename Card>
void StyleBackupChoice(Card& card) {
  card.BtnChangeDir.SetHint(u"Backup-Ordner mit den Sicherungsdateien auswählen");
  card.LblInformation.SetTextColor(ui::kNoticeColor);
  card.LblInformation.SetShowAmpersand(true);
  for (ui::Label* value :
       {&card.LblCreatedValue, &card.LblSizeValue, &card.LblVersionValue, &card.LblCommentValue})
    value->SetShowAmpersand(true);
  for (ui::Label* value : {&card.LblCreatedValue, &card.LblSizeValue, &card.LblVersionValue})
    value->SetEllipsis(ui::Ellipsis::End);
}

// The backup choice of the restore and extract wizards' backup cards: the folder field, the list
// and the chosen backup's details as the flow's state has them.
template <typename Card, typename State>
void RenderBackupChoice(Card& card, const State& state) {
  if (card.EditBackupDir.Text() != state.folder) card.EditBackupDir.SetText(state.folder);
  if (!SameTexts(card.LBBackups, state.backups, [](const std::u16string& name) { return name; })) {
    card.LBBackups.Clear();
    for (const std::u16string& name : state.backups) card.LBBackups.Add({.text = name});
  }
  if (card.LBBackups.SelectedIndex() != state.selected) card.LBBackups.SetSelectedIndex(state.selected);
  card.LblCreatedValue.SetCaption(state.date);
  card.LblSizeValue.SetCaption(state.size);
  card.LblVersionValue.SetCaption(state.version);
  card.LblCommentValue.SetCaption(state.comment);
  card.LblInformation.SetCaption(state.notice);
}

// The backup choice's controls hand their events to the flow; list changes made while rendering
// (rendering true) are not the user's.
template <typename Card, typename Flow>
void WireBackupChoice(Card& card, Flow& flow, const bool& rendering) {
  card.EditBackupDir.onExit = [&card, &flow] { flow.EditFolderExit(card.EditBackupDir.Text()); };
  card.BtnChangeDir.onClick = [&flow] { flow.BtnChangeClick(); };
  card.LBBackups.onChange = [&card, &flow, &rendering] {
    if (!rendering) flow.BackupListChange(card.LBBackups.SelectedIndex());
  };
}

// Rows of a list box are made anew only when their texts changed, so that a tick keeps its row.
template <typename Row, typename Text>
bool SameTexts(const ui::ListBox& list, const std::vector<Row>& rows, Text text) {
  if (list.Count() != static_cast<int>(rows.size())) return false;
  for (int i = 0; i < list.Count(); ++i)
    if (list.Item(i).text != text(rows[static_cast<size_t>(i)])) return false;
  return true;
}

// The run overview's lines: the lines of the keys shown, each with its picture, a missing source
// with its text in place of the caption. keys and pictures keep what is shown between calls.
// Returns true when the set of lines changed.
bool RenderOverview(OverviewBox& overview, const std::vector<RunOverviewLine>& lines,
                    std::vector<std::u16string>& keys, std::vector<int>& pictures);

}  // namespace zn::app::wizard
