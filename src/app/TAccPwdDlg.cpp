/*
 * Lays out the restored-accounts password dialog: a bold heading, a memo filling the middle and a
 * close button at the bottom right.
 */
#include "app/TAccPwdDlg.h"

#include "ui/portable/Metrics.h"

namespace zn::app {
namespace {

constexpr int kWidth = 520, kHeight = 300;

}  // namespace

// The memo starts at y 36 and stops one margin above the button row, so it takes all the height
// the heading and button leave.
TAccPwdDlg::TAccPwdDlg(ui::Form* owner)
    : Form(owner, u"TAccPwdDlg", {.caption = u"Mailkonten-Passwörter", .clientSize = {kWidth, kHeight}}),
      LblHeading(*this, u"LblHeading", {ui::kMargin, ui::kMargin, kWidth - 2 * ui::kMargin, 18},
                 u"Passwörter der wiederhergestellten Mailkonten"),
      MemoPwd(*this, u"MemoPwd",
              {ui::kMargin, 36, kWidth - 2 * ui::kMargin, kHeight - 36 - 2 * ui::kMargin - ui::kButtonHeight},
              false),
      BtnClose(*this, u"BtnClose",
               {kWidth - ui::kMargin - ui::kButtonWidth, kHeight - ui::kMargin - ui::kButtonHeight,
                ui::kButtonWidth, ui::kButtonHeight},
               u"Schließen", ui::ModalResult::Ok) {
  LblHeading.SetFont({.bold = true});
  MemoPwd.SetFont({.face = u"Courier New"});
  // The button closes on click, and as cancel button it also closes on Esc.
  BtnClose.onClick = [this] { Close(); };
  SetCancelButton(&BtnClose);
  SetActiveControl(&BtnClose);
}

}  // namespace zn::app
