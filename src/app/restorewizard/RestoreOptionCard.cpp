/*
 * Builds the options card: the CardOptionen boxes in a single full-width column from the content
 * top, and tick-all and clear-all buttons side by side on the bottom row.
 * RestoreWizard::WireElementCards later routes those buttons to BtnAllClick and BtnNoneClick for
 * this card.
 */
#include "app/restorewizard/RestoreOptionCard.h"

#include "app/backupwizard/WizardLayout.h"

namespace zn::app::restorewizard {
namespace {

using namespace wizard;
using ui::kButtonHeight, ui::kButtonWidth, ui::kGap, ui::kMargin;

}  // namespace

RestoreOptionCard::RestoreOptionCard(ui::CardPanel& panel)
    : WizardPage(panel, CardName(RestoreWizardCard::CardOptionen), CardTitle(RestoreWizardCard::CardOptionen),
                 u"CardOptionen", u"LblTitleOptionen"),
      Boxes(*this, RestoreWizardCard::CardOptionen, false, {kMargin, kContentTop, kInner}),
      btnAllOptions(*this, u"btnAllOptions", {kMargin, kBottomRow, kButtonWidth, kButtonHeight}, kAllCaption),
      btnNoneOptions(*this, u"btnNoneOptions",
                     {kMargin + kButtonWidth + kGap, kBottomRow, kButtonWidth, kButtonHeight}, kNoneCaption) {
  // The hints only explain the buttons; the ticking itself is done by the flow.
  btnAllOptions.SetHint(u"Alle Optionen aktivieren");
  btnNoneOptions.SetHint(u"Alle Optionen deaktivieren");
}

}  // namespace zn::app::restorewizard
