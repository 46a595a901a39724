/*
 * Fills the report card with one read-only memo. It spans the inner width from the content top
 * down to one margin above the card's bottom edge.
 */
#include "app/backupwizard/WizardReportCard.h"

#include "app/backupwizard/WizardLayout.h"

namespace zn::app::wizard {

WizardReportCard::WizardReportCard(ui::CardPanel& panel)
    : WizardPage(panel, WizardCard::CardReport, u"CardReport", u"LblTitleReport"),
      Memo1(*this, u"Memo1", {ui::kMargin, kContentTop, kInner, kCardHeight - ui::kMargin - kContentTop},
            false) {
  Memo1.SetReadOnly(true);
  Memo1.SetFont({.face = u"Courier New", .fixedPitch = true});
}

}  // namespace zn::app::wizard
