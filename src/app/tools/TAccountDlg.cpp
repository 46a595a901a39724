#include "app/tools/TAccountDlg.h"

#include "app/TPasswortEncryptDlg.h"
#include "app/tools/AccountTable.h"
#include "text/Numbers.h"
#include "ui/CommonDialogs.h"
#include "ui/portable/Anchors.h"
#include "ui/portable/Metrics.h"

namespace zn::app::tools {
namespace {

constexpr int kWidth = 910, kHeight = 490;
constexpr int kInner = kWidth - 2 * ui::kMargin;
constexpr int kButtonTop = kHeight - ui::kMargin - ui::kButtonHeight;
const std::vector<ui::Rect> kButtons =
    ui::ButtonRowRight(kWidth - ui::kMargin, kButtonTop, {150, 150, ui::kButtonWidth});

}  // namespace

TAccountDlg::TAccountDlg(ui::Form* owner, ToolContext context, std::function<void()> help, int dpi)
    : Form(owner, u"TAccountDlg",
           {.caption = u"Mailkonten auslesen",
            .clientSize = {kWidth, kHeight},
            .border = ui::FormBorder::Sizeable,
            .minClientSize = {kWidth, kHeight},
            .dpi = dpi}),
      LblInfo(*this, u"LblInfo", {ui::kMargin, ui::kMargin, kInner, 17},
              u"Wählen Sie das Profil, aus dem die Informationen der Mailkonten ausgelesen werden sollen."),
      LblProfile(*this, u"LblProfile", {ui::kMargin, 40, 50, 17}, u"&Profil:"),
      CmbProfile(*this, u"CmbProfile", {ui::kMargin + 56, 37, 320, 23}),
      LvAccounts(*this, u"LvAccounts", {ui::kMargin, 70, kInner, kButtonTop - 70 - 10}),
      btnHelp(*this, u"btnHelp", {ui::kMargin, kButtonTop, ui::kButtonWidth, ui::kButtonHeight}, u"&Hilfe"),
      btnRead(*this, u"btnRead", kButtons[0], u"Daten erneut auslesen"),
      btnSave(*this, u"btnSave", kButtons[1], u"Daten speichern"),
      btnClose(*this, u"btnClose", kButtons[2], u"&Schließen", ui::ModalResult::Cancel),
      accounts_(std::move(context), [this](const PasswordPrompt& prompt) { return AskPassword(prompt); }) {
  LblInfo.SetAnchors(ui::kAnchorLeft | ui::kAnchorTop | ui::kAnchorRight);
  LvAccounts.SetAnchors(ui::kAnchorAll);
  btnHelp.SetAnchors(ui::kAnchorLeft | ui::kAnchorBottom);
  for (ui::Button* button : {&btnRead, &btnSave, &btnClose})
    button->SetAnchors(ui::kAnchorRight | ui::kAnchorBottom);
  std::vector<ui::ListColumn> columns;
  for (std::u16string_view caption : kAccountColumns)
    columns.push_back({std::u16string(caption), kInner / 10});
  LvAccounts.SetColumns(std::move(columns));
  for (const ProfileChoice& profile : accounts_.Profiles()) CmbProfile.Add(profile.caption, profile.name);
  btnRead.SetEnabled(false);
  btnSave.SetEnabled(false);
  btnHelp.onClick = std::move(help);
  CmbProfile.onChange = [this] { ReadChosen(); };
  btnRead.onClick = [this] { ReadChosen(); };
  btnSave.onClick = [this] { btnSaveClick(); };
  onShow = [this] {
    LvAccounts.SpreadColumns();
    PostToSelf(kReadMessage);
  };
  onResize = [this] { LvAccounts.SpreadColumns(); };
  OnMessage(kReadMessage, [this](WPARAM, LPARAM) {
    if (accounts_.InitialProfile() < 0 || CmbProfile.SelectedIndex() >= 0) return;
    CmbProfile.SetSelectedIndex(accounts_.InitialProfile());
    ReadChosen();
  });
  SetCancelButton(&btnClose);
  SetActiveControl(&CmbProfile);
}

std::optional<std::u16string> TAccountDlg::AskPassword(const PasswordPrompt& prompt) {
  TPasswortEncryptDlg dialog(this);
  dialog.SetCaption(prompt.caption);
  dialog.LblInfo.SetCaption(prompt.text);
  dialog.PasswortEdit.SetPassword(prompt.masked);
  if (dialog.ShowModal() != ui::ModalResult::Ok) return std::nullopt;
  return dialog.PasswortEdit.Text();
}

void TAccountDlg::ReadChosen() {
  const int chosen = CmbProfile.SelectedIndex();
  btnRead.SetEnabled(chosen >= 0);
  if (chosen < 0) return;
  accounts_.Read(chosen);
  Fill();
}

void TAccountDlg::Fill() {
  LvAccounts.Clear();
  const std::vector<outlook::TAccount>& list = accounts_.Accounts();
  for (size_t i = 0; i < list.size(); ++i) {
    ui::ListRow row;
    for (size_t c = 0; c < kAccountColumns.size(); ++c)
      row.cells.push_back(AccountCell(list[i], c, accounts_.ShowPasswords()));
    row.data = text::IntText(static_cast<int>(i));
    LvAccounts.AddRow(std::move(row));
  }
  btnSave.SetEnabled(accounts_.CanSave());
}

void TAccountDlg::btnSaveClick() {
  const std::optional<std::u16string> path = ui::ChooseFileToSave(
      this, {.filter = u"Textdatei|*.txt",
             .defaultExtension = u"txt",
             .initialFolder = accounts_.Context().platform.folders.Path(platform::ShellFolder::Desktop)});
  if (!path) return;
  std::vector<size_t> order;
  for (int r = 0; r < LvAccounts.RowCount(); ++r)
    order.push_back(static_cast<size_t>(text::ParseInt(LvAccounts.Row(r).data).value_or(0)));
  accounts_.Save(*path, order);
}

}  // namespace zn::app::tools
