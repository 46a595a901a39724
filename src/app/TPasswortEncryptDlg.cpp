/*
 * Builds the password prompt for an encrypted backup: a wrapped info text, a masked field, and OK
 * and Cancel at the bottom right. All positions come from fixed constants in a 360 by 130 area.
 */
#include "app/TPasswortEncryptDlg.h"

#include "ui/portable/Metrics.h"

namespace zn::app {
namespace {

constexpr int kWidth = 360, kHeight = 130;
constexpr int kInner = kWidth - 2 * ui::kMargin;
const std::vector<ui::Rect> kButtons = ui::ButtonRowRight(
    kWidth - ui::kMargin, kHeight - ui::kMargin - ui::kButtonHeight, {ui::kButtonWidth, ui::kButtonWidth});

}  // namespace

TPasswortEncryptDlg::TPasswortEncryptDlg(ui::Form* owner)
    : Form(owner, u"TPasswortEncryptDlg",
           {.caption = u"Backupdatei entschlüsseln", .clientSize = {kWidth, kHeight}}),
      LblInfo(*this, u"LblInfo", {ui::kMargin, ui::kMargin, kInner, 30},
              u"Geben Sie das Passwort an, um das geschützte Backup zu entschlüsseln."),
      LblPassword(*this, u"LblPassword", {ui::kMargin, 44, kInner, 15}, u"Passwort:"),
      PasswortEdit(*this, u"PasswortEdit", {ui::kMargin, 62, kInner, 23}),
      BtnOK(*this, u"BtnOK", kButtons[0], u"OK", ui::ModalResult::Ok),
      BtnCancel(*this, u"BtnCancel", kButtons[1], u"Abbrechen", ui::ModalResult::Cancel) {
  LblInfo.SetWordWrap(true);
  // Typed characters are masked in the field.
  PasswortEdit.SetPassword(true);
  // Enter in the field closes the prompt with OK.
  SetDefaultButton(&BtnOK);
  // Esc closes the prompt with ModalResult::Cancel.
  SetCancelButton(&BtnCancel);
  // The field has the focus when the prompt opens, so the user can type straight away and finish
  // with Enter.
  SetActiveControl(&PasswortEdit);
}

}  // namespace zn::app
