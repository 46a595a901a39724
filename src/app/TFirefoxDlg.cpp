/*
 * Builds the profile-pairing dialog: two numbered steps, each with a wrapped text and a combo box,
 * and OK and Cancel at the bottom. OK stays disabled until both combo boxes have a selection.
 * Every change in either box, and the form's show, re-check that.
 */
#include "app/TFirefoxDlg.h"

#include "ui/portable/Metrics.h"

namespace zn::app {
namespace {

constexpr int kWidth = 460, kHeight = 220;
constexpr int kNumber = 24, kText = ui::kMargin + kNumber, kTextWidth = kWidth - kText - ui::kMargin;
// ButtonRowRight gives one rectangle per width passed; the first goes to OK and the second to
// Cancel.
const std::vector<ui::Rect> kButtons = ui::ButtonRowRight(
    kWidth - ui::kMargin, kHeight - ui::kMargin - ui::kButtonHeight, {ui::kButtonWidth, ui::kButtonWidth});

}  // namespace

TFirefoxDlg::TFirefoxDlg(ui::Form* owner)
    : Form(owner, u"TFirefoxDlg",
           {.caption = u"Auswahl der Firefox-Favoriten", .clientSize = {kWidth, kHeight}}),
      LblStep1(*this, u"LblStep1", {ui::kMargin, ui::kMargin, kNumber, 15}, u"1."),
      LblBackupProfile(
          *this, u"LblBackupProfile", {kText, ui::kMargin, kTextWidth, 30},
          u"Wählen Sie das Profil mit den Lesezeichen (Favoriten) aus, das aus dem Backup eingespielt "
          u"werden soll."),
      cbBackupProfile(*this, u"cbBackupProfile", {kText, 46, kTextWidth, 23}),
      LblStep2(*this, u"LblStep2", {ui::kMargin, 86, kNumber, 15}, u"2."),
      LblSystemProfile(
          *this, u"LblSystemProfile", {kText, 86, kTextWidth, 30},
          u"Wählen Sie das Firefox-Profil aus, in dem die Lesezeichen (Favoriten) eingespielt werden "
          u"sollen."),
      cbSystemProfile(*this, u"cbSystemProfile", {kText, 121, kTextWidth, 23}),
      BtnOK(*this, u"BtnOK", kButtons[0], u"OK", ui::ModalResult::Ok),
      BtnCancel(*this, u"BtnCancel", kButtons[1], u"Abbrechen", ui::ModalResult::Cancel) {
  LblBackupProfile.SetWordWrap(true);
  LblSystemProfile.SetWordWrap(true);
  // OK starts disabled because no profile is selected until the caller or FormShow picks one.
  BtnOK.SetEnabled(false);
  cbBackupProfile.onChange = [this] { SelectionChanged(); };
  cbSystemProfile.onChange = [this] { SelectionChanged(); };
  onShow = [this] { FormShow(); };
  SetDefaultButton(&BtnOK);
  SetCancelButton(&BtnCancel);
  SetActiveControl(&cbBackupProfile);
}

// With this computer's usual pair of profiles, the one Firefox uses for itself is the target.
void TFirefoxDlg::FormShow() {
  // This runs only with exactly two profiles: the row containing "default-release" is selected,
  // and if both rows contain it, the loop ends on row 1.
  if (cbSystemProfile.Count() == 2) {
    for (int row = 0; row < 2; ++row) {
      if (cbSystemProfile.ItemText(row).find(u"default-release") != std::u16string::npos)
        cbSystemProfile.SetSelectedIndex(row);
    }
  }
  // This runs even when nothing was preselected, so rows the caller selected before showing also
  // enable OK.
  SelectionChanged();
}

void TFirefoxDlg::SelectionChanged() {
  // An index below 0 in either box means nothing is chosen there, which keeps OK disabled.
  BtnOK.SetEnabled(cbBackupProfile.SelectedIndex() >= 0 && cbSystemProfile.SelectedIndex() >= 0);
}

}  // namespace zn::app
