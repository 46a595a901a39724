/*
 * Builds the summary card: a single label in 10-point text that fills the card below the content
 * top. RenderOwnFilesAndSummary sets its text and colour from the flow's summary and summaryRed.
 */
#include "app/restorewizard/RestoreSummaryCard.h"

#include "app/backupwizard/WizardLayout.h"
#include "app/restorewizard/RestoreWizardCard.h"

namespace zn::app::restorewizard {

using namespace wizard;

RestoreSummaryCard::RestoreSummaryCard(ui::CardPanel& panel)
    : WizardPage(panel, CardName(RestoreWizardCard::CardEndAuswahl),
                 CardTitle(RestoreWizardCard::CardEndAuswahl), u"CardEndAuswahl", u"LblTitleEndAuswahl"),
      LblSummary(*this, u"LblSummary",
                 {ui::kMargin, kContentTop, kInner, kCardHeight - ui::kMargin - kContentTop}, u"") {
  LblSummary.SetShowAmpersand(true);
  LblSummary.SetFont({.points = 10});
}

}  // namespace zn::app::restorewizard
