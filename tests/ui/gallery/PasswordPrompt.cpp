/*
 * Builds the gallery's password dialog on a fixed 340 by 128 client area: an explanatory label, a
 * labelled masked edit, and OK and Cancel buttons whose modal results end a modal showing.
 */
#include "gallery/PasswordPrompt.h"

#include "ui/portable/Metrics.h"

namespace zn::gallery {

using namespace ui;

namespace {

constexpr int kWidth = 340;
// A right-aligned row ending at the right margin at top 94; OK takes index 0 and Cancel index 1.
const std::vector<Rect> kButtons = ButtonRowRight(kWidth - kMargin, 94, {kButtonWidth, kButtonWidth});

}  // namespace

PasswordPrompt::PasswordPrompt(Form* owner)
    : Form(owner, u"TPasswordPrompt",
           FormOptions{.caption = u"Backupdatei entschlüsseln", .clientSize = {kWidth, 128}}),
      LblInfo(*this, u"LblInfo", {kMargin, kMargin, kWidth - 2 * kMargin, 30},
              u"Geben Sie das Passwort an, um das geschützte Backup zu entschlüsseln."),
      LblPassword(*this, u"LblPassword", {kMargin, 47, kWidth - 2 * kMargin, kLabelHeight}, u"&Passwort:"),
      PasswortEdit(*this, u"PasswortEdit", {kMargin, 65, kWidth - 2 * kMargin, kEditHeight}),
      BtnOK(*this, u"BtnOK", kButtons[0], u"OK", ModalResult::Ok),
      BtnCancel(*this, u"BtnCancel", kButtons[1], u"Abbrechen", ModalResult::Cancel) {
  PasswortEdit.SetPassword(true);
  SetDefaultButton(&BtnOK);
  SetCancelButton(&BtnCancel);
  SetActiveControl(&PasswortEdit);
}

}  // namespace zn::gallery
