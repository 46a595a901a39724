/*
 * Builds the report card: a one-line explanation, and under it a read-only memo that fills the
 * card down to the margin. RenderRun appends the flow's report lines to this memo.
 */
#include "app/restorewizard/RestoreReportCard.h"

#include "app/backupwizard/WizardLayout.h"
#include "app/restorewizard/RestoreWizardCard.h"

namespace zn::app::restorewizard {
namespace {

using namespace wizard;

// The memo starts one label row and one gap below the content top.
constexpr int kMemoTop = kContentTop + ui::kLabelHeight + ui::kGap;

}  // namespace

RestoreReportCard::RestoreReportCard(ui::CardPanel& panel)
    : WizardPage(panel, CardName(RestoreWizardCard::CardReport), CardTitle(RestoreWizardCard::CardReport),
                 u"CardReport", u"LblTitleReport"),
      LblReportInfo(*this, u"LblReportInfo", {ui::kMargin, kContentTop, kInner, ui::kLabelHeight},
                    u"In diesem Report wird Ihnen gezeigt, welche Daten eingespielt worden sind."),
      Memo1(*this, u"Memo1", {ui::kMargin, kMemoTop, kInner, kCardHeight - ui::kMargin - kMemoTop}, false) {
  Memo1.SetReadOnly(true);
  // A fixed-pitch face keeps the report's columns aligned.
  Memo1.SetFont({.face = u"Courier New", .fixedPitch = true});
}

}  // namespace zn::app::restorewizard
