#include "app/restorewizard/TWizard2Dlg.h"

#include <stdexcept>

#include "app/backupwizard/WizardBand.h"
#include "app/backupwizard/WizardLayout.h"
#include "text/Utf.h"

namespace zn::app {
namespace {

using namespace wizard;
using ui::kButtonHeight, ui::kButtonWidth, ui::kGap, ui::kLabelHeight, ui::kMargin;

// Back and Next are wider than other buttons: Next also reads "&Fertig stellen".
constexpr int kStepWidth = 90;
const std::vector<ui::Rect> kWizardButtons =
    ui::ButtonRowRight(kWidth - kMargin - kButtonWidth - kGap, kButtonTop, {kStepWidth, kStepWidth}, 0);

}  // namespace

TWizard2Dlg::TWizard2Dlg(ui::Form* owner, int dpi)
    : Form(owner, u"TWizard2Dlg",
           ui::FormOptions{.caption = u"Zentrova", .clientSize = {kWidth, kHeight}, .dpi = dpi}),
      PnlHeader(*this, u"PnlHeader", {0, 0, kWidth, kBandHeight}),
      ImgHeader(PnlHeader, u"ImgHeader",
                {kMargin, (kBandHeight - kBandPicture) / 2, kBandPicture, kBandPicture}),
      LblHeader(PnlHeader, u"LblHeader", {kMargin + kBandPicture + 12, 13, kInner - kBandPicture - 12, 22},
                u"Daten wiederherstellen"),
      CardPanel(*this, u"CardPanel", {0, kBandHeight, kWidth, kCardHeight}),
      CardStart(CardPanel),
      CardSelectBackup(CardPanel),
      CardProfile(CardPanel),
      CardElemente(CardPanel),
      CardOptionen(CardPanel),
      CardOfficeBrowser(CardPanel),
      CardDateien(CardPanel),
      CardEndAuswahl(CardPanel),
      CardRestore(CardPanel),
      CardReport(CardPanel),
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
      btnNext(*this, u"btnNext", kWizardButtons[1], u"&Weiter > "),
      btnCancel(*this, u"btnCancel",
                {kWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight}, u"&Abbrechen") {
  PnlHeader.SetHeaderLook(true);
  LblHeader.SetFont({.bold = true, .points = 11});
  onStyleChanged = [this] { ShowBandPicture(); };
  ShowBandPicture();
  LblInstalledVersionValue.SetShowAmpersand(true);
  LblInstalledVersionValue.SetEllipsis(ui::Ellipsis::End);
  LblInstalledVersion.SetVisible(false);
  LblInstalledVersionValue.SetVisible(false);
  // On the start card only "Hilfe" shows; the three choices lead on.
  btnBack.SetVisible(false);
  btnNext.SetVisible(false);
  SetDefaultButton(&btnNext);
  SetCancelButton(&btnCancel);
  CardPanel.SetActiveCard(CardStart);
  SetActiveControl(&CardStart.BtnProfileImage);
}

void TWizard2Dlg::ShowBandPicture() {
  wizard::ShowBandPicture(*this, ImgHeader, u"WizardRestore");
}

std::vector<restorewizard::RestoreElementBoxes*> TWizard2Dlg::AllBoxes() {
  return {&CardProfile.Boxes,
          &CardElemente.Boxes,
          &CardOptionen.Boxes,
          &CardOfficeBrowser.OfficeBoxes,
          &CardOfficeBrowser.BrowserBoxes,
          &CardDateien.Boxes};
}

ui::CheckBox& TWizard2Dlg::ElementBox(std::u16string_view key) {
  for (restorewizard::RestoreElementBoxes* boxes : AllBoxes())
    if (auto* row = boxes->Find(key)) return row->box;
  throw std::out_of_range("no element box " + text::ToUtf8(key));
}

void TWizard2Dlg::ArrangeElementLines() {
  for (restorewizard::RestoreElementBoxes* boxes : AllBoxes()) boxes->Arrange();
  CardOfficeBrowser.Arrange();
}

}  // namespace zn::app
