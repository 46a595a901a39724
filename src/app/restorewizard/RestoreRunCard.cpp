/*
 * Builds the run card from the bottom up. The progress bar sits on the last row above the margin.
 * The status and percent labels go 4 pixels above it. The overview box takes the remaining height
 * from the content top down.
 */
#include "app/restorewizard/RestoreRunCard.h"

#include "app/backupwizard/WizardLayout.h"
#include "app/restorewizard/RestoreWizardCard.h"

namespace zn::app::restorewizard {
namespace {

using namespace wizard;
using ui::kLabelHeight, ui::kMargin;

constexpr int kProgressHeight = 16;
constexpr int kProgressTop = kCardHeight - kMargin - kProgressHeight;
// 4 pixels separate the label row from the bar.
constexpr int kStatusTop = kProgressTop - 4 - kLabelHeight;
// The percent label is right-aligned at the right edge; the status label takes the rest of the
// width minus a gap.
constexpr int kPercentWidth = 60;
// The overview gets what remains above the status row, less a group gap.
constexpr int kOverviewHeight = kStatusTop - ui::kGroupGap - kContentTop;

}  // namespace

RestoreRunCard::RestoreRunCard(ui::CardPanel& panel)
    : WizardPage(panel, CardName(RestoreWizardCard::CardRestore), CardTitle(RestoreWizardCard::CardRestore),
                 u"CardRestore", u"LblTitleRestore"),
      Overview(*this, {kMargin, kContentTop, kInner, kOverviewHeight}),
      LblStatus(*this, u"LblStatus", {kMargin, kStatusTop, kInner - kPercentWidth - ui::kGap, kLabelHeight},
                u""),
      lblPercent(*this, u"lblPercent", {kRight - kPercentWidth, kStatusTop, kPercentWidth, kLabelHeight},
                 u""),
      ProgressRestore(*this, u"ProgressRestore", {kMargin, kProgressTop, kInner, kProgressHeight}) {
  LblStatus.SetShowAmpersand(true);
  LblStatus.SetEllipsis(ui::Ellipsis::Path);
  lblPercent.SetAlignment(ui::TextAlign::Right);
  // This is only the initial range. RenderRun resets it to the flow's progressMax whenever they
  // differ.
  ProgressRestore.SetRange(0, 100);
}

}  // namespace zn::app::restorewizard
