/*
 * Builds the automation card. A word-wrapped summary label fills the upper part. A group panel at
 * the bottom holds two buttons, each with an explanation beside it: one creates a Task Scheduler
 * entry and the other a shortcut.
 */
#include "app/backupwizard/WizardAutomatCard.h"

#include "app/backupwizard/WizardLayout.h"
#include "app/backupwizard/WizardMessages.h"
#include "text/Format.h"

namespace zn::app::wizard {
namespace {

using ui::kButtonHeight, ui::kMargin;
using ui::Rect;

constexpr int kPanelHeight = 118;
// The panel's bottom sits one margin above the card's bottom.
constexpr int kPanelTop = kCardHeight - ui::kMargin - kPanelHeight;
// The summary label runs from the content top down to one group gap above the panel.
constexpr int kTextHeight = kPanelTop - ui::kGroupGap - kContentTop;
constexpr int kButtonWidth = 130;
// The texts start 14 pixels to the right of the 130-wide buttons, at 12 + 130 + 14 = 156.
constexpr int kTextLeft = 12 + kButtonWidth + 14;
constexpr int kTextWidth = kInner - kTextLeft - 12;

Rect PanelButton(int row) {
  // Rows are 44 apart, below the group caption: row 0 sits at 30 and row 1 at 74.
  return {12, 30 + row * 44, kButtonWidth, kButtonHeight};
}
Rect PanelText(int row) {
  return {kTextLeft, 30 + row * 44, kTextWidth, 30};
}

}  // namespace

WizardAutomatCard::WizardAutomatCard(ui::CardPanel& panel)
    : WizardPage(panel, WizardCard::CardAutomat, u"CardAutomat", u"LblTitleAutomat"),
      LblSelectionEnd(*this, u"LblSelectionEnd", {kMargin, kContentTop, kInner, kTextHeight}, u""),
      PnlAutomat(*this, u"PnlAutomat", {kMargin, kPanelTop, kInner, kPanelHeight}),
      GrpAutomat(PnlAutomat, u"GrpAutomat", {0, 0, kInner, kPanelHeight},
                 text::Format(u" %s ", {messages::kAutomationPanel})),
      BtnSaveBatch(PnlAutomat, u"BtnSaveBatch", PanelButton(0), u"Aufgabenplaner"),
      LblSaveBatch(PnlAutomat, u"LblSaveBatch", PanelText(0),
                   u"Speichert die Auswahl als ZNTask-Datei und legt danach einen Eintrag im Windows "
                   u"Aufgabenplaner an, der die Sicherung zu den gewählten Zeiten startet."),
      btnSaveLink(PnlAutomat, u"btnSaveLink", PanelButton(1), u"&Verknüpfung"),
      LblSaveLink(PnlAutomat, u"LblSaveLink", PanelText(1),
                  u"Speichert die Auswahl und legt eine Verknüpfung an, z.B. auf dem Desktop, mit der Sie "
                  u"die Sicherung per Doppelklick starten.") {
  LblSelectionEnd.SetWordWrap(true);
  LblSelectionEnd.SetShowAmpersand(true);  // profile names and folders are shown as they are
  LblSaveBatch.SetWordWrap(true);
  LblSaveLink.SetWordWrap(true);
  // The panel stays hidden until it is made visible, so at first the card shows only the summary.
  PnlAutomat.SetVisible(false);
}

}  // namespace zn::app::wizard
