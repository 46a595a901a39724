/*
 * Builds the extract wizard's window: a header band with picture and bold title, a card panel
 * holding the backup card and the data-file card, a bevel, and the bottom row of help, version
 * label, back, next and close buttons. The constructor places every control from the shared wizard
 * layout constants and then starts on the backup card with the backup list focused.
 */
#include "app/extractwizard/TWizard3Dlg.h"

#include "app/backupwizard/WizardBand.h"
#include "app/backupwizard/WizardLayout.h"

namespace zn::app {
namespace {

using namespace wizard;
using ui::kButtonHeight, ui::kButtonWidth, ui::kGap, ui::kLabelHeight, ui::kMargin;

// The back and next buttons as one right-aligned row whose right edge sits one gap left of the
// close button; index 0 is back and index 1 is next, and the version value label's width is cut to
// end a group gap before index 0.
const std::vector<ui::Rect> kWizardButtons =
    ui::ButtonRowRight(kWidth - kMargin - kButtonWidth - kGap, kButtonTop, {kButtonWidth, kButtonWidth}, 0);

}  // namespace

TWizard3Dlg::TWizard3Dlg(ui::Form* owner, int dpi)
    : Form(owner, u"TWizard3Dlg",
           ui::FormOptions{.caption = u"Zentrova", .clientSize = {kWidth, kHeight}, .dpi = dpi}),
      PnlHeader(*this, u"PnlHeader", {0, 0, kWidth, kBandHeight}),
      ImgHeader(PnlHeader, u"ImgHeader",
                {kMargin, (kBandHeight - kBandPicture) / 2, kBandPicture, kBandPicture}),
      LblHeader(PnlHeader, u"LblHeader", {kMargin + kBandPicture + 12, 13, kInner - kBandPicture - 12, 22},
                u"Datendateien extrahieren"),
      CardPanel(*this, u"CardPanel", {0, kBandHeight, kWidth, kCardHeight}),
      CardSelect(CardPanel),
      CardExtract(CardPanel),
      BvlButtons(*this, u"BvlButtons", {0, kBevelTop, kWidth, 2}),
      btnHelp(*this, u"btnHelp", {kMargin, kButtonTop, kButtonWidth, kButtonHeight}, u"&Hilfe"),
      LblInstalledVersion(*this, u"LblInstalledVersion",
                          {kVersionLeft, kVersionTop, kVersionCaption, kLabelHeight},
                          u"Installierte Version:"),
      LblInstalledVersionValue(
          *this, u"LblInstalledVersionValue",
          {kVersionLeft + kVersionCaption, kVersionTop,
           kWizardButtons[0].left - ui::kGroupGap - kVersionLeft - kVersionCaption, kLabelHeight},
          u""),
      btnBack(*this, u"btnBack", kWizardButtons[0], u"< &Zurück"),
      btnNext(*this, u"btnNext", kWizardButtons[1], u"&Weiter >"),
      btnClose(*this, u"btnClose", {kWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight},
               u"&Schließen") {
  PnlHeader.SetHeaderLook(true);
  LblHeader.SetFont({.bold = true, .points = 11});
  // A style change reloads the band picture so it matches the new look; the direct call below
  // loads it once at construction.
  onStyleChanged = [this] { ShowBandPicture(); };
  ShowBandPicture();
  // Ampersands in the version text are drawn as they are instead of marking an accelerator, and a
  // long text is cut with an ellipsis at its end.
  LblInstalledVersionValue.SetShowAmpersand(true);
  LblInstalledVersionValue.SetEllipsis(ui::Ellipsis::End);
  // Enter presses next and Escape presses close.
  SetDefaultButton(&btnNext);
  SetCancelButton(&btnClose);
  // The wizard always opens on the backup card with the focus in its backup list.
  CardPanel.SetActiveCard(CardSelect);
  SetActiveControl(&CardSelect.LBBackups);
}

void TWizard3Dlg::ShowBandPicture() {
  wizard::ShowBandPicture(*this, ImgHeader, u"WizardRestore");
}

}  // namespace zn::app
