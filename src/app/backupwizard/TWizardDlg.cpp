/*
 * Builds the wizard window: the header band with its picture and title, the card panel with its
 * eleven cards in card-index order, and the button row. Element boxes live on three element cards,
 * and the element helpers search those three cards by box name. The band picture is reloaded
 * whenever the form's style changes and whenever the automation look is switched.
 */
#include "app/backupwizard/TWizardDlg.h"

#include <stdexcept>

#include "app/backupwizard/WizardBand.h"
#include "app/backupwizard/WizardLayout.h"
#include "app/backupwizard/WizardMessages.h"
#include "text/Utf.h"

namespace zn::app {
namespace {

using namespace wizard;
using ui::kButtonHeight, ui::kButtonWidth, ui::kGap, ui::kMargin;

const std::vector<ui::Rect> kWizardButtons =
    ui::ButtonRowRight(kWidth - kMargin - kButtonWidth - kGap, kButtonTop, {kButtonWidth, kButtonWidth}, 0);

}  // namespace

TWizardDlg::TWizardDlg(ui::Form* owner, int dpi)
    : Form(owner, u"TWizardDlg",
           ui::FormOptions{
               .caption = u"Zentrova", .clientSize = {kWidth, kHeight}, .showInTaskbar = true, .dpi = dpi}),
      PnlHeader(*this, u"PnlHeader", {0, 0, kWidth, kBandHeight}),
      ImgHeader(PnlHeader, u"ImgHeader",
                {kMargin, (kBandHeight - kBandPicture) / 2, kBandPicture, kBandPicture}),
      LblHeader(PnlHeader, u"LblHeader", {kMargin + kBandPicture + 12, 13, kInner - kBandPicture - 12, 22},
                u"Daten sichern"),
      CardPanel(*this, u"CardPanel", {0, kBandHeight, kWidth, kCardHeight}),
      CardStart(CardPanel),
      CardProfile(CardPanel),
      CardDataFiles(CardPanel),
      CardElements(CardPanel, backup::ElementCard::Elements),
      CardOptions(CardPanel, backup::ElementCard::Options),
      CardOfficeBrowser(CardPanel, backup::ElementCard::OfficeBrowser),
      CardOwnFiles(CardPanel),
      CardAutomat(CardPanel),
      CardBackup(CardPanel),
      CardReport(CardPanel),
      CardTask(CardPanel),
      BvlButtons(*this, u"BvlButtons", {0, kBevelTop, kWidth, 2}),
      btnHelp(*this, u"btnHelp", {kMargin, kButtonTop, kButtonWidth, kButtonHeight}, u"&Hilfe"),
      btnPrint(*this, u"btnPrint", {kMargin + kButtonWidth + kGap, kButtonTop, kButtonWidth, kButtonHeight},
               messages::kPrint),
      BtnBack(*this, u"BtnBack", kWizardButtons[0], messages::kBack),
      BtnNext(*this, u"BtnNext", kWizardButtons[1], messages::kNext),
      BtnCancel(*this, u"BtnCancel",
                {kWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight},
                messages::kCancel) {
  PnlHeader.SetHeaderLook(true);
  LblHeader.SetFont({.bold = true, .points = 11});
  // The band picture is reloaded when the form's style changes, so it keeps matching the new look.
  onStyleChanged = [this] { ShowBandPicture(); };
  ShowBandPicture();
  btnPrint.SetHint(messages::kPrintHint);
  btnPrint.SetVisible(false);
  // Back and Next start disabled, and the start card is shown first.
  BtnBack.SetEnabled(false);
  BtnNext.SetEnabled(false);
  // BtnNext and BtnCancel become the form's default and cancel buttons.
  SetDefaultButton(&BtnNext);
  SetCancelButton(&BtnCancel);
  CardPanel.SetActiveCard(kCardStart);
}

void TWizardDlg::SetAutomationLook(bool automation) {
  automation_ = automation;
  ShowBandPicture();
}

void TWizardDlg::ShowBandPicture() {
  // The clock picture "WizardAutomat" replaces "WizardBackup" while the automation look is on.
  wizard::ShowBandPicture(*this, ImgHeader, automation_ ? u"WizardAutomat" : u"WizardBackup");
}

wizard::WizardElementCard::Row* TWizardDlg::FindElementRow(std::u16string_view checkBox) {
  // Cards are searched in the order elements, options, then Office and browsers; the first card
  // that holds the name wins.
  for (WizardElementCard* card : {&CardElements, &CardOptions, &CardOfficeBrowser})
    if (auto* row = card->Find(checkBox)) return row;
  return nullptr;
}

ui::CheckBox& TWizardDlg::ElementBox(std::u16string_view checkBox) {
  auto* row = FindElementRow(checkBox);
  // The message names the box in UTF-8, for example "no element box CBSave99".
  if (!row) throw std::out_of_range("no element box " + text::ToUtf8(checkBox));
  return row->box;
}

ui::Label* TWizardDlg::ElementNote(std::u16string_view checkBox) {
  auto* row = FindElementRow(checkBox);
  // Returns nullptr both for an unknown box and for a box without a note.
  return row && row->note ? &*row->note : nullptr;
}

void TWizardDlg::ShowElementOffer(std::u16string_view checkBox, const backup::ElementOffer& offer) {
  for (WizardElementCard* card : {&CardElements, &CardOptions, &CardOfficeBrowser})
    if (card->Find(checkBox)) card->ShowOffer(checkBox, offer);
}

}  // namespace zn::app
